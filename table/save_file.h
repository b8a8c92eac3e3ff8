#pragma once

// The one way anything is written to a named file: tables, pictures and exports.
//
// The target is the path with every symbolic link followed, so a link keeps pointing
// where it did and the file it points to gets the new content (a dangling link gets
// its file made). A target that exists and is not a regular file (a folder, a FIFO, a
// device, a socket) is refused before anything is written.
//
// Normally the save is atomic: the bytes go to a new file in the target's folder,
// which gets the old file's owner, group and permission bits, is synced and renamed
// over the target; on any failure the target is exactly as it was.
//
// Where that cannot keep the file as it was, the existing file is written in place
// instead, as common editors do: when the system does not let the new file have the
// old one's owner or group (another user's file in a shared folder), or when the
// folder forbids a new file but the file itself is writable. Such a save keeps the
// owner, group, mode and links of the file, but it is NOT atomic: a failure or a
// crash in the middle can leave the file cut short or mixed.

#include <QByteArrayView>
#include <QString>

namespace fj {

// False with *error (the reason in plain words, without the path, which the caller
// names) when the bytes are not all in place.
bool SaveFileSafely(const QString &path, QByteArrayView data, QString *error = nullptr);

}  // namespace fj
