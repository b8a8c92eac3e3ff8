#include "window_layout.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace fj {

namespace {

QRect FrameAt(const FramedWindow &window, QPoint client)
{
    return QRect(client, window.client.size()).marginsAdded(window.frame);
}

// The window's frame top-left no higher and no further left than the work area.
QPoint KeepOnScreen(const FramedWindow &window, QPoint client, const QRect &workArea)
{
    return {std::max(client.x(), workArea.left() + window.frame.left()),
            std::max(client.y(), workArea.top() + window.frame.top())};
}

}  // namespace

QList<QPoint> FitUnderFrames(const QList<FramedWindow> &windows, const QRect &workArea)
{
    const qsizetype count = windows.size();
    // From the top of the screen down, and from left to right within a row: a window
    // only ever moves away from the ones placed before it.
    std::vector<qsizetype> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const QRect &first = windows[a].client;
        const QRect &second = windows[b].client;
        return first.top() != second.top() ? first.top() < second.top() : first.left() < second.left();
    });

    QList<QPoint> placed(count);
    std::vector<qsizetype> done;
    for (const qsizetype w : order) {
        const FramedWindow &window = windows[w];
        const auto over = std::find_if(done.begin(), done.end(),
                                       [&](qsizetype u) { return windows[u].client.intersects(window.client); });
        if (over != done.end()) {
            // Meant to lie in front of another window: it goes where that one went.
            const QPoint offset = placed[*over] - windows[*over].client.topLeft();
            placed[w] = KeepOnScreen(window, window.client.topLeft() + offset, workArea);
            done.push_back(w);
            continue;
        }

        QPoint client = KeepOnScreen(window, window.client.topLeft(), workArea);
        // Each step moves the window down or right, past one frame in its way; the
        // windows placed before it stay put, so this ends.
        for (bool moved = true; moved;) {
            moved = false;
            for (const qsizetype u : done) {
                const FramedWindow &other = windows[u];
                if (other.client.intersects(window.client))
                    continue;
                const QRect otherFrame = FrameAt(other, placed[u]);
                if (!otherFrame.intersects(FrameAt(window, client)))
                    continue;
                const bool beside = other.client.left() + other.client.width() <= window.client.left()
                                    && other.client.top() + other.client.height() > window.client.top();
                if (beside)
                    client.setX(otherFrame.left() + otherFrame.width() + window.frame.left());
                else
                    client.setY(otherFrame.top() + otherFrame.height() + window.frame.top());
                moved = true;
            }
        }
        placed[w] = client;
        done.push_back(w);
    }
    return placed;
}

}  // namespace fj
