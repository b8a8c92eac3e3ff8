#include "program_icon.h"

#include <QApplication>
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

void SetProgramIconSoon()
{
    QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(ProgramIcon()); });
}

}  // namespace fj
