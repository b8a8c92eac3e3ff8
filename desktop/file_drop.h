#pragma once

// A file dragged over a program's table window, answered alike in both programs.

#include <QString>

#include <functional>

class QEvent;
class QObject;

namespace fj {

// Answers a drag event: a drag that brings one local file is accepted unless `refused`,
// and on its drop `open` is called with the path once the drop is over, so that a
// question or a message the opening shows does not keep the program the file came from
// waiting. False for an event that is no drag, true for one it answered.
bool TakeFileDrop(QEvent *event, bool refused, QObject *context, std::function<void(const QString &)> open);

}  // namespace fj
