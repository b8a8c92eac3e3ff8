/*
 * Reads an element file and puts a failed outcome into words, so that a caller gets either the
 * document or one line with the path and the reason.
 */
#include "file_reading.h"

namespace fj {

QString ReadProblem(const ReadOutcome &outcome)
{
    switch (outcome.result) {
    case ReadResult::Loaded:
        return QString();
    case ReadResult::NotOpened:
        return QStringLiteral("cannot be read: ") + outcome.fault.describe();
    case ReadResult::NoHeader:
        return QStringLiteral("not an FJD file: ") + outcome.fault.describe();
    case ReadResult::BadFormat:
        return QStringLiteral("damaged: ") + outcome.fault.describe();
    case ReadResult::Refused:
        return QStringLiteral("refused");
    }
    // Reached only by a result outside the listed cases, which gives an empty text as Loaded does.
    return QString();
}

std::optional<ElementDocument> ReadTable(const QString &path, QString *problem)
{
    // Not const, so that the document can be moved out.
    ReadOutcome outcome = ReadElementFile(path);
    if (outcome.result == ReadResult::Loaded)
        return std::move(outcome.document);
    if (problem)
        *problem = path + QStringLiteral(": ") + ReadProblem(outcome);
    return std::nullopt;
}

}  // namespace fj
