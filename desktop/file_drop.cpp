/*
 * Answers enter, move and drop alike through DroppedFile; only an accepted drop leads to an
 * opening.
 */
#include "file_drop.h"

#include "dropped_file.h"

#include <QDropEvent>
#include <QMetaObject>
#include <QMimeData>

namespace fj {

bool TakeFileDrop(QEvent *event, bool refused, QObject *context, std::function<void(const QString &)> open)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    const std::optional<QString> path = drop->mimeData() ? DroppedFile(*drop->mimeData()) : std::nullopt;
    if (!path || refused) {
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    // Queued, so this handler returns before open runs; the lambda owns its copy of the path, and
    // Qt drops the call if context is destroyed first.
    if (type == QEvent::Drop)
        QMetaObject::invokeMethod(
            context, [open = std::move(open), file = *path] { open(file); }, Qt::QueuedConnection);
    return true;
}

}  // namespace fj
