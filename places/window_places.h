#pragma once

// Keeps a program's top-level windows where the program puts them, under any window
// manager or none.
//
// - Each window is placed so that one of its parts (the whole client area, or the
//   cell area under a menu bar) lands on the screen rectangle the program gives.
// - Once the window manager's frames are known, the windows are fitted under them
//   (FitUnderFrames); with no frames nothing moves.
// - A window that is hidden and shown again comes back with its client area exactly
//   where it was: a reparenting window manager hands a withdrawn window back at its
//   frame's corner, and without this each hide and show would move it up by one
//   title bar.

#include "window_layout.h"

#include <QObject>
#include <QPointer>
#include <QRect>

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Kept {
        QPointer<QWidget> window;
        QPointer<QWidget> area;
        QRect place;                    // as the program asked
        QPoint fitted;                  // where the area's top-left goes under the frames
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
};

}  // namespace fj
