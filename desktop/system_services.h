#pragma once

// The operating-system services the programs call directly: small, synchronous and
// safe to use from tests against real folders.

#include <QString>

namespace fj {

// True when the path names an existing regular file (a link is followed). Folders,
// FIFOs, devices and missing paths are not files.
bool FileExists(const QString &path);

// The folder that holds the running executable.
QString ProgramFolder();

// The user's home folder.
QString HomeFolder();

// The folders a program looks in for a relative path its user gave.
struct StartFolders {
    QString program;  // the folder that holds the program
    QString working;  // the folder the program was started from
};

// The program's folder and the current folder, as they are at the call.
StartFolders CurrentStartFolders();

}  // namespace fj
