#pragma once

// The one way anything is written to a named file: tables, pictures and exports.
//
// Links are followed as the kernel would follow them with its link protection on,
// whatever the system's setting: a link that sits in a sticky, world-writable folder
// (/tmp) and is owned neither by the saver nor by the folder's owner is refused, and
// no file is ever made through a link that points nowhere. A link that is followed
// keeps pointing where it did, and the file it points to gets the new content. A
// target that exists and is not a regular file (a folder, a FIFO, a device, a socket)
// and a file of the kernel's own file systems (/proc, /sys) are refused before
// anything is written.
//
// The save is atomic or nothing: the bytes go to a new, nameless file in the target's
// folder, which gets the old file's owner, group, permission bits, access list and
// extended attributes (user.*, and security.* where the system permits), is synced,
// and then replaces the target in one step. On any failure, including a folder that
// takes no new file and a copy of an attribute that fails, the target is exactly as it
// was and nothing is left behind. Where the system does not let the new file have the
// old one's owner (another user's file in a shared folder), the file is replaced all
// the same: the saver then owns it, with the old group and mode where allowed.

#include <QByteArrayView>
#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace fj {

// False with *error (the reason in plain words, without the path, which the caller
// names) when the bytes are not all in place.
bool SaveFileSafely(const QString &path, QByteArrayView data, QString *error = nullptr);

// The same save of one name in a folder the caller holds open: a link at the name is
// refused, not followed. A new file gets `newMode` (less the umask).
bool SaveFileIn(int folder, const QByteArray &name, QByteArrayView data, mode_t newMode, QString *error = nullptr);

// Makes a write past the file-size limit (ulimit -f) fail with "File too large", which
// the save reports as any failed write, instead of ending the program silently with
// SIGXFSZ. Each program that writes calls it once at its start.
void TreatFileSizeLimitAsWriteError();

}  // namespace fj
