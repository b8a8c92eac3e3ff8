#include "program_style.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace fj {

void KeepLaidOutStyle(QApplication &app)
{
    QStyle *chosen = QApplication::style();
    if (!chosen || chosen->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        return;
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!fusion)
        return;
    // The desktop's colours as the chosen style gives them (a dark style's are dark).
    QPalette palette = QApplication::palette();
    chosen->polish(palette);
    // The information windows are mostly inactive (the table has the focus): their
    // texts keep the active colours, where some styles dim them below easy reading.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        palette.setColor(QPalette::Inactive, r, palette.color(QPalette::Active, r));
    }
    QApplication::setStyle(fusion);  // the application takes it
    app.setPalette(palette);
}

}  // namespace fj
