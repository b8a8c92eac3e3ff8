#include "table/forms/xml_text.h"

namespace fj {

namespace {

bool XmlAllows(char16_t unit) { return unit >= 0x20 ? unit < 0xFFFE : unit == u'\t' || unit == u'\n' || unit == u'\r'; }

}  // namespace

QString XmlSafe(const QString &text)
{
    QString safe = text;
    const qsizetype size = safe.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = safe[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(safe[i + 1].unicode())) {
            ++i;  // a pair: a character outside the basic plane
            continue;
        }
        if (!XmlAllows(unit) || QChar::isSurrogate(unit))
            safe[i] = QChar::ReplacementCharacter;
    }
    return safe;
}

QString XmlEscaped(const QString &text)
{
    // A reader turns a raw carriage return into a line feed; as a reference it stays.
    return XmlSafe(text).toHtmlEscaped().replace(u'\r', QStringLiteral("&#13;"));
}

ElementDocument XmlSafeDocument(ElementDocument document)
{
    document.header.authorName = XmlSafe(document.header.authorName);
    document.header.dateText = XmlSafe(document.header.dateText);
    for (ElementRecord &record : document.records)
        record.symbol = XmlSafe(record.symbol);
    return document;
}

}  // namespace fj
