/*
 * Runs fjd inside the test process and builds the tables and files it is tried on. RunFjdHere puts
 * memory buffers in place of the standard streams and hands back what was written to them. A table
 * goes from DocumentAtTheLimits, or a test's own document, through EncodedBytes to WriteFile,
 * whose path then serves as an argument. A failed encoding or a failed open for writing is
 * recorded as an expectation, so the calling test still goes on.
 */
#include "fjd_fixtures.h"

#include "cp1252.h"
#include "table/forms/element_file.h"
#include "fjd_app.h"
#include "password.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace fj::test {

FjdRun RunFjdHere(const QStringList &arguments, const QByteArray &input)
{
    QBuffer out, err;
    QByteArray in = input;
    QBuffer inBuffer(&in);
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    inBuffer.open(QIODevice::ReadOnly);
    FjdRun run;
    run.status = RunFjd(QStringList{QStringLiteral("fjd")} + arguments, FjdIo{out, err, &inBuffer});
    run.outBytes = out.data();
    run.out = QString::fromUtf8(out.data());
    run.err = QString::fromUtf8(err.data());
    return run;
}

namespace {

// Length in code page 1252, where a character takes one byte, so the euro sign counts 1 and not
// the 3 of UTF-8. Text that cannot be encoded counts 0.
int Bytes(const QString &text) { return int(ToCp1252(text).value_or(QByteArray()).size()); }

int TextBytes(const ElementRecord &r)
{
    int total = Bytes(r.symbol) + Bytes(r.quickInfo);
    for (const QString &entry : r.entries)
        total += Bytes(entry);
    return total;
}

}  // namespace

ElementDocument DocumentAtTheLimits()
{
    static const qint16 Flags[] = {-1, 0, 1, -32768, 32767};
    static const qint32 Colors[] = {0, 8, 0x00FFFFFF, -1, qint32(0x80000000), 0x7FFFFFFF};
    // Nine characters of one byte each, so a loop that adds one at a time raises the count by
    // exactly 1 and cannot step over the limit.
    const QString filler = QStringLiteral("\u20AC\u00FF,\"x \u2026\u00E9;");
    ElementDocument document;
    for (int i = 1; i <= CellCount; ++i) {
        ElementRecord &r = document.record(i);
        // The different offsets pair unlike extremes: record 1 gets hidden 0 with noInfo -32768.
        r.hidden = Flags[i % 5];
        r.noInfo = Flags[(i + 2) % 5];
        r.foreColor = Colors[i % 6];
        r.backColor = Colors[(i + 3) % 6];
        r.symbol = QStringLiteral("S%1").arg(i);
        r.quickInfo = QStringLiteral(" \"Quick\", info %1 ").arg(i);
        for (int k = 1; k < EntryCount; ++k)
            r.entry(k) = QStringLiteral("e%1,%2").arg(k).arg(i);
        QString last = QStringLiteral("line one\r\nline two, \"quoted\"\r\n");
        r.entry(8) = last;
        for (int n = 0; TextBytes(r) < ElementTextBytes; ++n)
            r.entry(8) = (last += filler[n % filler.size()]);
        EXPECT_EQ(TextBytes(r), ElementTextBytes);
    }
    FileHeaderRecord &h = document.header;
    h.isProtected = -1;
    h.password = PasswordDigest(QStringLiteral("secret")).value_or(QString());
    h.dateText = QStringLiteral("1 January 2000, \"noon\"");
    h.authorName = QStringLiteral("Ren\u00E9e ");
    // Password and date must be set before this loop, as they use up part of the same budget. The
    // name starts with 6 characters, so filling begins at filler[6], the ellipsis.
    while (Bytes(h.authorName) + Bytes(h.dateText) + Bytes(h.password) < HeaderTextBytes)
        h.authorName += filler[h.authorName.size() % filler.size()];
    return document;
}

QString WriteFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray EncodedBytes(const ElementDocument &document)
{
    WriteFault fault;
    const std::optional<QByteArray> bytes = EncodeElementFile(document, &fault);
    EXPECT_TRUE(bytes) << fault.describe().toStdString();
    return bytes.value_or(QByteArray());
}

}  // namespace fj::test
