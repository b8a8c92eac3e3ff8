// fjd: the command-line companion of the periodic table editor and viewer.

#include "fjd_app.h"

#include <QFile>
#include <QGuiApplication>

#include <memory>

namespace {

// Keeps the error stream for fjd's own messages: the one notice the offscreen
// platform gives about a missing runtime folder says nothing to a user of fjd.
void FilterQtMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg && message.startsWith(QLatin1StringView("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
}

}  // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    // Only drawing needs the graphical application, and then never a display: the
    // offscreen platform is chosen whatever the environment says.
    qInstallMessageHandler(FilterQtMessages);
    std::unique_ptr<QCoreApplication> app;
    if (fj::NeedsGui(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }

    QFile out, err, in;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    in.open(stdin, QIODevice::ReadOnly);
    const int status = fj::RunFjd(arguments, fj::FjdIo{out, err, &in});
    out.flush();
    return status;
}
