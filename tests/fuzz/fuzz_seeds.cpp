#include "fuzz_seeds.h"

#include "table/forms/element_file.h"
#include "password.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace fj::fuzz {

namespace {

// A text of exactly n bytes, drawn from the whole code page so the reader's
// conversion sees high bytes too.
QString Filler(int n, int seed)
{
    static const QString pool = QStringLiteral("AbZ09 -/\u00E9\u00FC\u00DF\u20AC\u2122\u0160\u0081\u00FF\r\n");
    QString text;
    for (int i = 0; i < n; ++i)
        text += pool[(i * 7 + seed) % pool.size()];
    return text;
}

ElementDocument Default()
{
    ElementDocument document;
    ResetDocument(document);
    return document;
}

ElementDocument Protected()
{
    ElementDocument document = Default();
    document.header.authorName = QStringLiteral("A. Teacher");
    document.header.dateText = QStringLiteral("12/03/1998");
    document.header.isProtected = FlagYes;
    document.header.password = PasswordDigest(QStringLiteral("chem")).value_or(QString());
    document.record(1).symbol = QStringLiteral("H");
    return document;
}

// A file that holds its password in the clear, as older files do. Its digest takes 94
// more bytes than the clear text, one more than the header has left.
ElementDocument ClearPassword()
{
    ElementDocument document = Default();
    document.header.authorName = Filler(60, 3);
    document.header.dateText = Filler(56, 4);
    document.header.isProtected = FlagYes;
    document.header.password = QStringLiteral("pw");  // 118 bytes; as a digest 212
    return document;
}

// Every element's texts fill its record to the last byte; the header too.
ElementDocument Full()
{
    ElementDocument document = Default();
    for (int i = 1; i <= CellCount; ++i) {
        ElementRecord &record = document.record(i);
        record.symbol = Filler(3, i);
        record.quickInfo = Filler(30, i + 1);
        for (int k = 1; k <= EntryCount; ++k)
            record.entry(k) = Filler(k == EntryCount ? 26 : 18, i + k);  // 3 + 30 + 7*18 + 26 = 185
    }
    document.header.authorName = Filler(100, 1);
    document.header.dateText = Filler(111, 2);  // 211 bytes, no password
    return document;
}

// The eight placeholders leave 25 bytes for symbol and quick info.
ElementDocument Placeholders()
{
    ElementDocument document = Default();
    for (int i = 1; i <= CellCount; ++i) {
        ElementRecord &record = document.record(i);
        for (int k = 1; k <= EntryCount; ++k)
            record.entry(k) = EntryPlaceholder(k);
        record.symbol = Filler(i % 4, i);
        record.quickInfo = Filler(25 - i % 4, i);
    }
    return document;
}

// Hidden and no-info cells, colours with a top byte, odd flag values.
ElementDocument Flags()
{
    ElementDocument document = Default();
    for (int i = 1; i <= CellCount; ++i) {
        ElementRecord &record = document.record(i);
        record.hidden = qint16(i % 3 == 0 ? FlagYes : i % 3);
        record.noInfo = qint16(i % 2 == 0 ? FlagYes : -i);
        record.foreColor = qint32(0xFF000000u | quint32(i));
        record.backColor = qint32(0x80000000u | quint32(i) << 8);
        record.symbol = i % 5 == 0 ? QString() : QStringLiteral("X%1").arg(i);
    }
    document.header.isProtected = 1;  // protected, no password
    return document;
}

// What the writer never makes but older files hold: element 1's symbol with tag 0 and
// no count, which leaves 187 bytes for the other texts. It reads, but cannot be
// written back as it is.
QByteArray Tag0Symbol()
{
    QByteArray bytes = EncodeElementFile(Default()).value_or(QByteArray());
    QByteArray record(4, '\0');                        // hidden 0, symbol tag 0
    record += QByteArray::fromHex("08000000c0c0c000");  // the default colours
    record += QByteArray::fromHex("bb00") + QByteArray(187, 'q');  // quick info
    record += QByteArray(2 + 2 * EntryCount, '\0');  // noInfo, eight empty entries
    return bytes.size() == FileLength ? bytes.replace(3 * RecordLength, RecordLength, record)
                                          : QByteArray();
}

}  // namespace

std::vector<std::pair<QString, ElementDocument>> SeedDocuments()
{
    return {{QStringLiteral("default"), Default()},         {QStringLiteral("protected"), Protected()},
            {QStringLiteral("clear-password"), ClearPassword()}, {QStringLiteral("full"), Full()},
            {QStringLiteral("placeholders"), Placeholders()}, {QStringLiteral("flags"), Flags()}};
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
        && file.flush();
}

namespace {

// The fuzz target's gate accepts when the low bit of the input's last byte is set. The
// reader ignores bytes after the 219 records, so a protected table goes in a second
// time with one byte 0x01 appended, to get past the gate.
bool WriteWithGateOpen(const QString &path, const ElementDocument &document)
{
    const std::optional<QByteArray> bytes = EncodeElementFile(document);
    return bytes && WriteBytes(path, *bytes + '\x01');
}

}  // namespace

void WriteFjdSeeds(const QString &folder)
{
    for (const auto &[name, document] : SeedDocuments()) {
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".fjd");
        WriteFault fault;
        if (!WriteElementFile(path, document, &fault)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(fault.describe()));
            std::exit(1);
        }
        if (document.header.isProtected != 0 && !WriteWithGateOpen(path + QStringLiteral(".open"), document)) {
            std::fprintf(stderr, "%s.open: cannot write\n", qPrintable(name));
            std::exit(1);
        }
    }
    if (!WriteBytes(folder + QStringLiteral("/tag0-symbol.fjd"), Tag0Symbol())) {
        std::fprintf(stderr, "tag0-symbol.fjd: cannot write\n");
        std::exit(1);
    }
}

void WriteSeedsIfAsked(int argc, char **argv, const std::function<void(const QString &folder)> &write)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "-seeds=", 7) == 0) {
            const QString folder = QString::fromLocal8Bit(argv[i] + 7);
            if (!QDir().mkpath(folder)) {
                std::fprintf(stderr, "cannot make %s\n", argv[i] + 7);
                std::exit(1);
            }
            write(folder);
            std::exit(0);
        }
}

}  // namespace fj::fuzz
