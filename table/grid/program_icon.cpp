#include "program_icon.h"

#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

namespace fj {

namespace {

QPixmap Render(QSvgRenderer &renderer, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    return pixmap;
}

QString SnowflakeFile() { return QStringLiteral(":/fj/icons/snowflake.svg"); }

}  // namespace

QPixmap ProgramPixmap(int side)
{
    QSvgRenderer renderer(SnowflakeFile());
    return Render(renderer, side);
}

QIcon ProgramIcon()
{
    // Drawn once, at the largest size, and scaled down for the others: drawing the
    // SVG costs far more than scaling, and every program does this before its first
    // window shows. The desktop takes larger sizes from the installed scalable icon.
    QSvgRenderer renderer(SnowflakeFile());
    const QPixmap largest = Render(renderer, 64);
    QIcon icon;
    for (const int side : {16, 24, 32, 48})
        icon.addPixmap(largest.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    icon.addPixmap(largest);
    return icon;
}

void SetProgramIconSoon()
{
    QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(ProgramIcon()); });
}

}  // namespace fj
