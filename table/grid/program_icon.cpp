#include "program_icon.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace fj {

namespace {

// Drawn by Qt's SVG icon engine, a plugin loaded when the first picture is asked for:
// the programs do not link the SVG library, and the viewer does not load it before
// its first window. The engine draws each size as it is asked for, at the screen's
// pixel ratio, so the snowflake is crisp at any scale.
QIcon Snowflake()
{
    return QIcon(QStringLiteral(":/fj/icons/snowflake.svg"));
}

}  // namespace

QPixmap ProgramPixmap(int side)
{
    return Snowflake().pixmap(QSize(side, side));
}

QIcon ProgramIcon()
{
    return Snowflake();
}

namespace {

// Sets the icon a moment after the first window has painted: drawing the snowflake at
// the sizes the window system asks for costs as much as a frame, and the start-up
// windows, which map and paint one after another, come first.
class IconAfterFirstPaint : public QObject {
public:
    explicit IconAfterFirstPaint(QObject *application) : QObject(application) { application->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Its job is done here: no later event of the program passes through it.
            qApp->removeEventFilter(this);
            QTimer::singleShot(IconDelayMs, this, [this] {
                QApplication::setWindowIcon(ProgramIcon());
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Longer than any start-up takes from its first frame to its last, too short to see.
    static constexpr int IconDelayMs = 200;
};

}  // namespace

void SetProgramIconSoon()
{
    new IconAfterFirstPaint(qApp);  // the application owns it until it has done its job
}

}  // namespace fj
