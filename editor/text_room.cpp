#include "text_room.h"

#include "cp1252.h"
#include "table/forms/element_file.h"
#include "password.h"

namespace fj {

int StoredBytes(QStringView text)
{
    // One byte per character of the code page, which holds no character outside the
    // basic plane: a surrogate pair is two characters it cannot hold.
    return int(text.size());
}

std::optional<QChar> UnstorableCharacter(QStringView text)
{
    qsizetype bad = 0;
    if (ToCp1252(text, &bad))
        return std::nullopt;
    return text.at(bad);
}

TextRoom ElementRoom(const ElementRecord &record)
{
    int used = StoredBytes(record.symbol) + StoredBytes(record.quickInfo);
    for (int k = 1; k <= EntryCount; ++k)
        used += StoredBytes(record.entry(k));
    return {used, ElementTextBytes};
}

TextRoom HeaderRoom(const FileHeaderRecord &header, const std::optional<QString> &typedPassword)
{
    const int password = typedPassword ? (typedPassword->isEmpty() ? 0 : PasswordDigestLength)
                                       : StoredBytes(header.password);
    return {StoredBytes(header.authorName) + StoredBytes(header.dateText) + password, HeaderTextBytes};
}

}  // namespace fj
