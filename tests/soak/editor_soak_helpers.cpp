#include "editor_soak_helpers.h"

#include "table/forms/element_file.h"
#include "multi_line_text.h"
#include "password.h"
#include "cp1252.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace fj::soak {

namespace {

// A flag as the check box that shows it writes it back: unchanged, or -1/0.
bool SameOrWrittenBack(qint16 loaded, qint16 held, bool yesWhenNonzero)
{
    if (loaded == held)
        return true;
    const bool yes = yesWhenNonzero ? loaded != 0 : loaded == FlagYes;
    return held == (yes ? FlagYes : FlagNo);
}

}  // namespace

// A text as the action log shows it: control characters escaped, long ones cut.
QString Quote(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0) || c.unicode() == 0x2028)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    if (shown.size() > 40)
        shown = shown.left(30) + QStringLiteral("...(%1 chars)").arg(text.size());
    return u'"' + shown + u'"';
}

// The text of a properties box as the record would hold it.
QString BoxText(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    if (auto *multi = qobject_cast<const QPlainTextEdit *>(box))
        return RecordText(multi);
    return QString();
}

bool IsEntryBox(const QWidget *box)
{
    return box && box->objectName().startsWith(QLatin1String("txtElementEntry("));
}

ElementDocument FixtureTable(const QString &tag)
{
    ElementDocument document;
    ResetDocument(document);
    for (int i = 1; i <= CellCount; ++i) {
        ElementRecord &record = document.record(i);
        record.symbol = tag.left(2) + QString::number(i);
        record.quickInfo = tag + u' ' + QString::number(i);
        record.backColor = 0x00101010 * (i % 15);
        record.foreColor = 0x00FFFFFF - record.backColor;
        record.noInfo = i % 17 == 0 ? FlagYes : FlagNo;
        for (int k = 1; k <= EntryCount; ++k)
            record.entry(k) = QStringLiteral("%1 %2.%3").arg(tag).arg(i).arg(k);
    }
    document.header.authorName = tag + QStringLiteral(" maker");
    document.header.dateText = QStringLiteral("2024");
    return document;
}

// Values only a file brings: flags other than -1 and 0, colours above 0xFFFFFF, a
// lone line feed in the multi-line entry, an empty name and date.
ElementDocument OddTable()
{
    ElementDocument document = FixtureTable(QStringLiteral("Odd"));
    ElementRecord &first = document.record(1);
    for (int k = 1; k < EntryCount; ++k)
        first.entry(k).clear();
    first.entry(EntryCount) = QStringLiteral("one\ntwo\rthree");
    first.hidden = 1;
    first.noInfo = 1;
    first.backColor = 0x7F123456;
    first.foreColor = -1;
    document.record(2).hidden = -2;
    document.record(3).noInfo = 5;
    document.header.authorName.clear();
    document.header.dateText.clear();
    return document;
}

// The stored password the editor's gate is asked about when it reads these bytes, or
// nothing when the read never asks.
std::optional<QString> GateQuestion(const QByteArray &bytes)
{
    std::optional<QString> asked;
    DecodeElementFile(bytes, [&](const QString &stored) {
        asked = stored;
        return false;
    });
    return asked;
}

// The password text of the header record that becomes the table's (record 3), as
// the file holds it.
QString StoredPassword(const QByteArray &bytes)
{
    qsizetype at = 2 * RecordLength;
    const auto text = [&] {
        if (at + 2 > bytes.size())
            return QString();
        const int count = quint8(bytes[at]) | quint8(bytes[at + 1]) << 8;
        at += 2;
        const QString value = FromCp1252(QByteArrayView(bytes).sliced(at, qMin<qsizetype>(count, bytes.size() - at)));
        at += count;
        return value;
    };
    text();  // authorName
    text();  // dateText
    at += 2; // isProtected
    return text();
}

// Where two tables differ first, in words.
QString FirstDifference(const ElementDocument &a, const ElementDocument &b)
{
    if (a.header != b.header)
        return QStringLiteral("header (%1|%2|%3|%4 against %5|%6|%7|%8)")
            .arg(a.header.authorName, a.header.dateText)
            .arg(a.header.isProtected)
            .arg(a.header.password.left(8), b.header.authorName, b.header.dateText)
            .arg(b.header.isProtected)
            .arg(b.header.password.left(8));
    for (int i = 1; i <= CellCount; ++i) {
        const ElementRecord &x = a.record(i);
        const ElementRecord &y = b.record(i);
        if (x == y)
            continue;
        QString field = x.symbol != y.symbol ? QStringLiteral("symbol") : x.quickInfo != y.quickInfo ? QStringLiteral("quickInfo")
                      : x.hidden != y.hidden ? QStringLiteral("hidden") : x.noInfo != y.noInfo ? QStringLiteral("noInfo")
                      : x.backColor != y.backColor || x.foreColor != y.foreColor ? QStringLiteral("colours")
                                                                                 : QStringLiteral("entries");
        return QStringLiteral("element %1, %2").arg(i).arg(field);
    }
    return QStringLiteral("nothing");
}

// Why a table installed by an open differs from the file, or nothing. Selecting
// element 1 may store placeholders in its empty entries, write its check boxes back
// as -1/0 and put "Your name" and "date" into an empty header.
QString LoadedDifference(const ElementDocument &held, const ElementDocument &file, const QString &rawPassword)
{
    for (int i = 2; i <= CellCount; ++i)
        if (held.record(i) != file.record(i))
            return QStringLiteral("element %1 is not the file's").arg(i);
    const ElementRecord &r = held.record(1);
    const ElementRecord &f = file.record(1);
    if (r.symbol != f.symbol || r.quickInfo != f.quickInfo || r.backColor != f.backColor || r.foreColor != f.foreColor)
        return QStringLiteral("element 1's texts or colours are not the file's");
    if (!SameOrWrittenBack(f.noInfo, r.noInfo, true) && !SameOrWrittenBack(f.noInfo, r.noInfo, false))
        return QStringLiteral("element 1's noInfo %1 is not the file's %2").arg(r.noInfo).arg(f.noInfo);
    if (!SameOrWrittenBack(f.hidden, r.hidden, false))
        return QStringLiteral("element 1's hidden %1 is not the file's %2").arg(r.hidden).arg(f.hidden);
    for (int k = 1; k <= EntryCount; ++k)
        if (r.entry(k) != f.entry(k) && !(f.entry(k).isEmpty() && r.entry(k) == EntryPlaceholder(k)))
            return QStringLiteral("element 1's entry %1 is not the file's").arg(k);
    const FileHeaderRecord &h = held.header;
    const FileHeaderRecord &g = file.header;
    if (h.authorName != (g.authorName.isEmpty() ? QStringLiteral("Your name") : g.authorName)
        || h.dateText != (g.dateText.isEmpty() ? QStringLiteral("date") : g.dateText))
        return QStringLiteral("the maker's name or date is not the file's");
    // A file that holds the password itself is read with a digest instead; that it is
    // the digest of that password shows when the table is saved and opened again.
    const bool digested = !rawPassword.isEmpty() && !IsDigestForm(rawPassword);
    const bool samePassword = digested ? IsDigestForm(h.password) : h.password == g.password;
    if (!samePassword || !SameOrWrittenBack(g.isProtected, h.isProtected, true))
        return QStringLiteral("the protection is not the file's");
    return QString();
}

}  // namespace fj::soak
