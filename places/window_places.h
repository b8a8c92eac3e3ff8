#pragma once

// Keeps a program's top-level windows where the program puts them, under any window
// manager or none.
//
// - Each window is placed so that one of its parts (the whole client area, or the
//   cell area under a menu bar) lands on the screen rectangle the program gives.
// - Once the window manager's frames are known, the windows are fitted under them
//   (FitUnderFrames); with no frames nothing moves. Where the places do not fit the
//   screen's available area, the windows are arranged inside it (PlaceInArea), and a
//   main window that may shrink does so as far as the others need.
// - A window that is hidden and shown again comes back with its client area exactly
//   where it was: a reparenting window manager hands a withdrawn window back at its
//   frame's corner, and without this each hide and show would move it up by one
//   title bar.

#include "window_layout.h"
#include "x11_frames.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace fj {

class WindowPlaces : public QObject {
    Q_OBJECT
public:
    explicit WindowPlaces(QObject *parent = nullptr);

    // Puts `window` where `area` (the window itself or a widget inside it) covers
    // `place`, screen pixels, and keeps it there from now on. A window created again
    // (a closed window the program re-creates) is simply kept again.
    void keep(QWidget *window, QWidget *area, const QRect &place);
    void keep(QWidget *window, const QRect &place) { keep(window, window, place); }

    // Where the windows must fit (the screen's available area); the primary screen's
    // until set.
    void setWorkArea(std::function<QRect()> workArea);
    // This instance's slot among the program's running instances: the windows of slot
    // n open n title bars right and down of the places, within the work area.
    void setInstanceSlot(int slot);
    // `window` (kept) may shrink to make room for the others on a small screen:
    // `areaAt` gives its area's size at a content scale, `zoom` sets that scale.
    void letShrink(QWidget *window, std::function<QSize(double)> areaAt, std::function<void(double)> zoom);

    // The window manager's frame around a kept window once it was shown; before, the
    // frame it has already where the window system tells it early, else the largest
    // frame seen so far.
    std::optional<QMargins> frameOf(const QWidget *window) const;

signals:
    // The window manager's frames became known or changed: places computed from the
    // frames are due again.
    void framesChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Kept {
        QPointer<QWidget> window;
        QPointer<QWidget> area;
        QRect place;                    // as the program asked
        std::optional<QPoint> fitted;   // where the area's top-left goes under the frames
        std::optional<QMargins> frame;  // the window manager's, once the window was shown
        std::optional<QRect> hiddenAt;  // the client area when the window was last hidden
    };

    Kept *find(const QObject *watched);
    // The window's client rectangle that puts its area's top-left at `areaTopLeft`.
    static QRect clientFor(const Kept &kept, QPoint areaTopLeft);
    // What the window shows around its area: the frame and, inside the client area,
    // whatever lies around the area (a menu bar).
    static QMargins aroundArea(const Kept &kept, const QMargins &frame);
    void moveTo(Kept &kept, QPoint areaTopLeft);
    void fitUnderFrames();

    std::vector<Kept> m_windows;
    QList<QMargins> m_fittedFor;  // the frames the last fitting used
    QRect m_fittedIn;             // and the work area
    QList<std::optional<QMargins>> m_knownFrames;  // the frames seen, for framesChanged
    std::function<QRect()> m_workArea;
    QPointer<QWidget> m_shrinking;
    std::function<QSize(double)> m_areaAt;
    std::function<void(double)> m_zoom;
    double m_scale = 1;
    int m_slot = 0;
    mutable X11Names m_x11;  // filled by the first frame reading, frameOf's included
};

}  // namespace fj
