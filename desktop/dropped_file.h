#pragma once

// A file dropped on a program's table window: what the drag brings, judged before
// anything is opened. The program opens it through its own open path, with that
// path's checks and questions.

#include <QString>

#include <optional>

class QMimeData;

namespace fj {

// The path of the one local file the drag holds; nothing when it holds no file, more
// than one, or a file that is not on this machine (a web address, say).
std::optional<QString> DroppedFile(const QMimeData &data);

}  // namespace fj
