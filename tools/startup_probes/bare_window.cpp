// The yardstick for the programs' start-up: a bare Qt Widgets window of the table
// window's size holding one label. It stays up until it is ended, as the programs do.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(593, 337);
    auto *label = new QLabel(QStringLiteral("One label"), &window);
    label->move(8, 8);
    window.show();
    return QApplication::exec();
}
