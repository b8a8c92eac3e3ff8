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

}  // namespace fj
