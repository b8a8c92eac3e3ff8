/*
 * Judges a drag by its list of URLs alone; each failed check ends in nothing, so a returned path
 * is not empty.
 */
#include "dropped_file.h"

#include <QMimeData>
#include <QUrl>

namespace fj {

std::optional<QString> DroppedFile(const QMimeData &data)
{
    if (!data.hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const QString path = urls.front().toLocalFile();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

}  // namespace fj
