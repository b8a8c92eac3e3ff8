/*
 * Answers questions about paths by asking the system or Qt afresh at each call, and keeps no state
 * in between.
 */
#include "system_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace fj {

bool FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    struct stat info {};
    const QByteArray native = QFile::encodeName(path);
    // A dangling link makes stat fail, so it gives false just as a missing path does.
    return ::stat(native.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString HomeFolder()
{
    return QDir::homePath();
}

StartFolders CurrentStartFolders()
{
    return {ProgramFolder(), QDir::currentPath()};
}

}  // namespace fj
