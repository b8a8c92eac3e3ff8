#include "program_icon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace fj {

QPixmap ProgramPixmap(int side)
{
    QSvgRenderer renderer(QStringLiteral(":/fj/icons/snowflake.svg"));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    return pixmap;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(ProgramPixmap(side));
    return icon;
}

}  // namespace fj
