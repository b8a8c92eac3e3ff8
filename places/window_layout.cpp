#include "window_layout.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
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

bool FitsInArea(const QList<FramedWindow> &windows, const QList<QPoint> &placed, const QRect &workArea)
{
    for (qsizetype i = 0; i < windows.size(); ++i)
        if (!workArea.contains(FrameAt(windows[i], placed[i])))
            return false;
    return true;
}

namespace {

// Where a frame may go: the spots beside the area's edges and the frames already placed.
// Each window goes either to the free spot nearest its own place or to the free spot
// highest up and then furthest left (which packs the windows tightly where room is
// short).
enum class Choice { Nearest, TopLeft };

class Packer {
public:
    Packer(const QList<QRect> &frames, const QRect &area) : m_frames(frames), m_area(area) {}

    std::optional<QPoint> freeSpot(QSize size, QPoint own, const std::vector<QRect> &placed, Choice choice) const
    {
        if (size.width() > m_area.width() || size.height() > m_area.height())
            return std::nullopt;
        const auto clampX = [&](int x) { return std::clamp(x, m_area.left(), m_area.right() + 1 - size.width()); };
        const auto clampY = [&](int y) { return std::clamp(y, m_area.top(), m_area.bottom() + 1 - size.height()); };
        std::vector<int> xs{clampX(own.x()), m_area.left(), m_area.right() + 1 - size.width()};
        std::vector<int> ys{clampY(own.y()), m_area.top(), m_area.bottom() + 1 - size.height()};
        for (const QRect &other : placed) {
            xs.push_back(other.right() + 1);
            xs.push_back(other.left() - size.width());
            ys.push_back(other.bottom() + 1);
            ys.push_back(other.top() - size.height());
        }
        std::optional<QPoint> best;
        long bestScore = std::numeric_limits<long>::max();
        for (const int x : xs)
            for (const int y : ys) {
                const QRect frame(QPoint(x, y), size);
                if (!m_area.contains(frame)
                    || std::any_of(placed.begin(), placed.end(), [&](const QRect &o) { return o.intersects(frame); }))
                    continue;
                const long score = choice == Choice::Nearest ? Distance(QPoint(x, y), own)
                                                             : long(y - m_area.top()) * (m_area.width() + 1) + (x - m_area.left());
                if (score < bestScore) {
                    bestScore = score;
                    best = QPoint(x, y);
                }
            }
        return best;
    }

    // The frames' top-lefts, placed in `order`; and the sum of how far each moved from
    // its own place.
    std::optional<std::pair<std::vector<QPoint>, long>> pack(const std::vector<qsizetype> &order, Choice choice) const
    {
        std::vector<QPoint> at(size_t(m_frames.size()));
        std::vector<QRect> placed;
        long moved = 0;
        for (const qsizetype w : order) {
            const QRect &own = m_frames[w];
            const std::optional<QPoint> spot = freeSpot(own.size(), own.topLeft(), placed, choice);
            if (!spot)
                return std::nullopt;
            at[size_t(w)] = *spot;
            placed.emplace_back(*spot, own.size());
            moved += Distance(*spot, own.topLeft());
        }
        return std::make_pair(at, moved);
    }

private:
    static long Distance(QPoint a, QPoint b) { return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y()); }

    const QList<QRect> &m_frames;  // each window's frame at its own place
    const QRect &m_area;
};

}  // namespace

std::optional<Arrangement> ArrangeInArea(const QList<FramedWindow> &windows, qsizetype main,
                                         const std::function<QSize(double)> &mainClientAt, const QRect &workArea)
{
    for (const double scale : MainScales) {
        QList<QRect> frames;
        for (qsizetype i = 0; i < windows.size(); ++i) {
            FramedWindow window = windows[i];
            if (i == main)
                window.client.setSize(mainClientAt(scale));
            frames.append(FrameAt(window, window.client.topLeft()));
        }
        const Packer packer(frames, workArea);
        // Every order: the first to go takes its spot, which may leave the next none.
        std::vector<qsizetype> order(size_t(windows.size()));
        std::iota(order.begin(), order.end(), 0);
        std::optional<std::pair<std::vector<QPoint>, long>> best;
        do {
            for (const Choice choice : {Choice::Nearest, Choice::TopLeft}) {
                auto packed = packer.pack(order, choice);
                if (packed && (!best || packed->second < best->second))
                    best = std::move(packed);
            }
        } while (std::next_permutation(order.begin(), order.end()));
        if (!best)
            continue;
        Arrangement arrangement;
        arrangement.mainScale = scale;
        for (qsizetype i = 0; i < windows.size(); ++i) {
            const QMargins &frame = windows[i].frame;
            arrangement.clients.append(best->first[size_t(i)] + QPoint(frame.left(), frame.top()));
        }
        return arrangement;
    }
    return std::nullopt;
}

Arrangement PlaceInArea(const QList<FramedWindow> &windows, qsizetype main,
                        const std::function<QSize(double)> &mainClientAt, const QRect &workArea)
{
    const QList<QPoint> fitted = FitUnderFrames(windows, workArea);
    if (!FitsInArea(windows, fitted, workArea))
        if (auto arranged = ArrangeInArea(windows, main, mainClientAt, workArea))
            return *arranged;
    return {fitted, 1};
}

QPoint CascadeShift(int slot, int titleBar, const QList<FramedWindow> &windows, const QRect &workArea)
{
    if (slot <= 0 || titleBar <= 0 || windows.isEmpty())
        return {};
    QRect bounds;
    for (const FramedWindow &window : windows)
        bounds |= window.client.marginsAdded(window.frame);
    const int room = std::min(workArea.right() - bounds.right(), workArea.bottom() - bounds.bottom());
    const int steps = room < 0 ? 1 : room / titleBar + 1;
    const int step = (slot % steps) * titleBar;
    return {step, step};
}

}  // namespace fj
