/*
 * Searches the ascending ZoomSteps for the nearest entry below or above the current zoom, and
 * tests the window's fit only when growing.
 */
#include "viewer_zoom.h"

#include "table_look.h"

#include <algorithm>

namespace fj {

QSize TableSizeAtZoom(int percent)
{
    return TableSize(percent / 100.0);
}

int ZoomAfter(int current, ZoomCommand command, QSize chrome, QSize screen)
{
    switch (command) {
    case ZoomCommand::Actual:
        return 100;
    case ZoomCommand::Out: {
        // Searched from the largest step down, so the first match is the nearest below: 130 gives
        // 125, while 100 finds none and stays.
        const auto below = std::find_if(ZoomSteps.rbegin(), ZoomSteps.rend(), [&](int step) { return step < current; });
        return below == ZoomSteps.rend() ? current : *below;
    }
    case ZoomCommand::In: {
        const auto above = std::find_if(ZoomSteps.begin(), ZoomSteps.end(), [&](int step) { return step > current; });
        if (above == ZoomSteps.end())
            return current;
        const QSize window = TableSizeAtZoom(*above) + chrome;
        return window.width() <= screen.width() && window.height() <= screen.height() ? *above : current;
    }
    }
    return current;
}

}  // namespace fj
