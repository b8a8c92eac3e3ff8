#pragma once

// For start-up benchmarks only: ends the program once the given window has painted
// for the first time, so that a whole process can be timed from start to shown.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace fj::bench {

class QuitWhenShown : public QObject {
public:
    explicit QuitWhenShown(QWidget &window) : QObject(&window), m_window(window)
    {
        window.installEventFilter(this);
        // The first paint of a shown window answers the server's expose, which goes to
        // the window's handle: the widget itself sees no paint when its children cover it.
        if (QWindow *handle = window.windowHandle())
            handle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window whose children cover it paints only through them; the update request
        // that paints the whole window reaches the window itself either way.
        // Only once the window is on the screen: an earlier request paints nothing.
        const bool painting = event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest
                              || (event->type() == QEvent::Expose && watched != &m_window);
        const QWindow *handle = m_window.windowHandle();
        if (painting && handle && handle->isExposed() && !m_done) {
            m_done = true;
            // Quit after this paint has reached the screen.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &m_window;
    bool m_done = false;
};

}  // namespace fj::bench
