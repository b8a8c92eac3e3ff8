/*
 * Wraps the application's style so that one standard icon, the horizontal extension button, is
 * painted in code, while requests for other icons go on to the base style.
 * SetUpViewerApplication() installs the wrapper on the running QApplication.
 */
#include "menu_bar_style.h"

#include "program_icon.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace fj {

MenuBarStyle::MenuBarStyle(QStyle *base) : QProxyStyle(base)
{
}

QIcon MenuBarStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Two small arrows pointing the way the hidden menus lie, in the text colour.
    const bool rightToLeft = widget ? widget->isRightToLeft() : false;
    const QColor ink = widget ? widget->palette().color(QPalette::ButtonText) : QColor(Qt::black);
    QIcon arrows;
    for (const int side : {16, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, side / 10.0));
        painter.scale(side / 16.0, side / 16.0);
        if (rightToLeft) {
            // Together with the next step this maps x to 16 - x: the tip at 12 lands at 4, and
            // both arrows point left.
            painter.translate(16, 0);
            painter.scale(-1, 1);
        }
        for (const qreal x : {4.0, 8.5}) {
            const QPointF tip(x + 3.5, 8);
            painter.drawLine(QPointF(x, 4.5), tip);
            painter.drawLine(tip, QPointF(x, 11.5));
        }
        painter.end();
        arrows.addPixmap(pixmap);
    }
    return arrows;
}

void SetUpViewerApplication()
{
    // The wrapper becomes the owner of the current style, so setStyle() does not delete that style
    // when replacing it.
    QApplication::setStyle(new MenuBarStyle(QApplication::style()));
    SetProgramIconSoon();
}

}  // namespace fj
