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
    QApplication::setStyle(fusion);  // the application takes it
    app.setPalette(palette);
}

}  // namespace fj
