#include "companion_place.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace fj {

namespace {

bool MeetsAny(const QRect &rect, const QList<QRect> &occupied, QPoint shift)
{
    return std::any_of(occupied.begin(), occupied.end(),
                       [&](const QRect &o) { return o.translated(shift).intersects(rect); });
}

// Counts rectangles, not covered pixels: a cell met by one pixel weighs as much as one wholly
// hidden.
int CountMet(const QRect &rect, const QList<QRect> &occupied)
{
    return int(std::count_if(occupied.begin(), occupied.end(), [&](const QRect &o) { return o.intersects(rect); }));
}

// From the largest scale down to the companion's own size in quarters, then a little
// smaller.
std::vector<double> Scales(double largest)
{
    std::vector<double> scales;
    // With largest at 1.6 the loop gives 1.6, 1.35 and 1.1; at 1 or below it adds nothing.
    for (double s = std::max(1.0, largest); s > 1.0; s -= 0.25)
        scales.push_back(s);
    // Added as an exact 1.0, since PlaceCompanion compares with == to know when to try atStart.
    scales.push_back(1.0);
    return scales;
}

constexpr double Smaller[] = {0.9, 0.8, SmallestCompanionScale};

class Placer {
public:
    explicit Placer(const CompanionRequest &request) : r(request)
    {
        // The main window as it is, then pushed to the available area's left edge,
        // its top edge, or both, where that moves it at all.
        const int left = std::min(0, r.workArea.left() - r.mainFrame.left());
        const int top = std::min(0, r.workArea.top() - r.mainFrame.top());
        // Neither shift is above zero, so the main window moves only left or up: with its frame at
        // x 100 and the area at 0, left is -100. A frame already at or past the edge gives 0, and
        // the repeated shifts are dropped. Unmoved comes first, so outside tries that before any
        // shift.
        for (const QPoint shift : {QPoint(0, 0), QPoint(left, 0), QPoint(0, top), QPoint(left, top)})
            if (std::find(m_shifts.begin(), m_shifts.end(), shift) == m_shifts.end())
                m_shifts.push_back(shift);
    }

    QSize frameSize(double scale) const
    {
        // Only the client takes the scale; the frame's margins are added at their full size.
        const QSize client(int(std::lround(r.client.width() * scale)), int(std::lround(r.client.height() * scale)));
        return client.grownBy(r.frame);
    }

    CompanionPlace placed(QPoint shift, const QRect &frameRect, double scale, bool clear = true) const
    {
        return {shift, frameRect.marginsRemoved(r.frame), scale, clear};
    }

    std::optional<CompanionPlace> atStart() const
    {
        const QRect frame = QRect(r.start, r.client).marginsAdded(r.frame);
        if (r.workArea.contains(frame) && !frame.intersects(r.mainFrame))
            return placed({}, frame, 1);
        return std::nullopt;
    }

    // Under, to the right of or to the left of the main window, wholly outside it.
    std::optional<CompanionPlace> outside(double scale) const
    {
        const QSize size = frameSize(scale);
        const QRect &area = r.workArea;
        // QRect::right() is left + width - 1, hence the + 1: in an area 1000 wide from 0, a frame
        // 300 wide may start at 700 at most. If the frame is wider than the area, the inner max
        // keeps the upper bound from dropping below the lower one, which std::clamp requires, and
        // contains then refuses the candidate.
        const auto clampX = [&](int x) { return std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - size.width())); };
        const auto clampY = [&](int y) { return std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - size.height())); };
        for (const QPoint shift : m_shifts) {
            const QRect main = r.mainFrame.translated(shift);
            const QRect candidates[] = {
                QRect(QPoint(clampX(r.start.x() - r.frame.left()), main.bottom() + 1), size),
                QRect(QPoint(main.right() + 1, clampY(main.top())), size),
                QRect(QPoint(main.left() - size.width(), clampY(main.top())), size),
            };
            for (const QRect &frame : candidates)
                if (area.contains(frame) && !frame.intersects(main))
                    return placed(shift, frame, scale);
        }
        return std::nullopt;
    }

    // Over the main window's content where no cell lies: the frame starts at the
    // content's edge or just past a cell, and covers nothing occupied.
    std::optional<CompanionPlace> inGap(double scale) const
    {
        const QSize size = frameSize(scale);
        std::vector<int> xs{r.content.left()};
        std::vector<int> ys{r.content.top()};
        for (const QRect &o : r.occupied) {
            xs.push_back(o.right() + 1);
            ys.push_back(o.bottom() + 1);
        }
        // Sorted so that the topmost gap wins, and the leftmost among those at the same height.
        std::sort(xs.begin(), xs.end());
        std::sort(ys.begin(), ys.end());
        const QRect inside = r.content & r.workArea;
        for (const int y : ys)
            for (const int x : xs) {
                const QRect frame(QPoint(x, y), size);
                if (inside.contains(frame) && !MeetsAny(frame, r.occupied, {}))
                    return placed({}, frame, scale);
            }
        return std::nullopt;
    }

    CompanionPlace overLeastUsedCorner() const
    {
        const QSize size = frameSize(1);
        const QRect &c = r.content;
        const QPoint corners[] = {{c.right() + 1 - size.width(), c.bottom() + 1 - size.height()},
                                  {c.left(), c.bottom() + 1 - size.height()},
                                  {c.right() + 1 - size.width(), c.top()},
                                  c.topLeft()};
        QRect best;
        int fewest = -1;
        for (const QPoint corner : corners) {
            const QRect frame(corner, size);
            const int met = CountMet(frame, r.occupied);
            // Strictly fewer, so on a tie the earlier corner in the list stays, the bottom right
            // before all others.
            if (fewest < 0 || met < fewest) {
                fewest = met;
                best = frame;
            }
        }
        // Inside the available area, whatever it covers then.
        const QRect &area = r.workArea;
        best.moveLeft(std::clamp(best.left(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
        best.moveTop(std::clamp(best.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
        return placed({}, best, 1, fewest == 0);
    }

private:
    const CompanionRequest &r;
    std::vector<QPoint> m_shifts;
};

}  // namespace

CompanionPlace PlaceCompanion(const CompanionRequest &request)
{
    const Placer placer(request);
    for (const double scale : Scales(request.largest)) {
        if (scale == 1.0)
            if (auto place = placer.atStart())
                return *place;
        if (auto place = placer.outside(scale))
            return *place;
        if (auto place = placer.inGap(scale))
            return *place;
    }
    // Smaller than its own size only beside a main window at its own size (a small
    // screen): beside a larger one it never gets smaller than it was there.
    if (request.largest > 1.0)
        return placer.overLeastUsedCorner();
    for (const double scale : Smaller) {
        if (auto place = placer.outside(scale))
            return *place;
        if (auto place = placer.inGap(scale))
            return *place;
    }
    return placer.overLeastUsedCorner();
}

}  // namespace fj
