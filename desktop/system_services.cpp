#include "system_services.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/stat.h>

namespace fj {

bool FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    struct stat info {};
    const QByteArray native = QFile::encodeName(path);
    return ::stat(native.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

}  // namespace fj
