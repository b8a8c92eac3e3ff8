// fjd: the command-line companion of the periodic table editor and viewer.

#include "fjd_app.h"
#include "native_path.h"
#include "save_file.h"

#include <QFile>
#include <QGuiApplication>

#include <clocale>
#include <memory>
#include <unistd.h>

namespace {

// fjd says what went wrong in one line of its own; Qt's notices (a missing runtime
// folder, a font substituted) would only stand beside it. Fatal ones still show.
void FilterQtMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg)
        fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
}

}  // namespace

int main(int argc, char *argv[])
{
    fj::TreatFileSizeLimitAsWriteError();  // a write past ulimit -f fails with one line, as any failed write
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << fj::DecodePath(argv[i]);  // file names that are not UTF-8 stay as they are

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
    // fjd speaks English whatever the desktop's language, for the scripts that read
    // it, and so do the C library's reasons (a file not found, a permission denied).
    // Only what it makes for people to read, a picture's by-line or a web page,
    // follows the desktop's language or --language.
    std::setlocale(LC_MESSAGES, "C");

    // The descriptors themselves, without the C library's buffers, so that a failed
    // write is seen by RunFjd's check of its output.
    fj::OutputFile out;
    QFile err, in;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    in.open(STDIN_FILENO, QIODevice::ReadOnly);
    return fj::RunFjd(arguments, fj::FjdIo{out, err, &in});
}
