#pragma once

// Puts bytes in place of a file in one step: a temporary file in the target's
// folder is written, flushed and synced, then renamed over the target, and the
// folder is synced. On any failure the temporary file is gone and the target is
// exactly as it was. An existing target keeps its permission bits; a link keeps
// pointing where it did (its target is replaced).

#include <QByteArrayView>
#include <QString>

namespace fj {

bool SaveFileAtomically(const QString &path, QByteArrayView data, QString *error = nullptr);

}  // namespace fj
