// The yardstick for lumeta's start-up: a bare Qt Widgets window of the table window's
// size that ends after its first paint.

#include "quit_when_shown.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(593, 337);
    new fj::bench::QuitWhenShown(window);
    window.show();
    return QApplication::exec();
}
