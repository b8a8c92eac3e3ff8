/*
 * Supplies the file tests with bytes, documents and child processes. Tests usually encode a
 * document, patch or replace some of its bytes, and hand the result to the reader directly or
 * through a file on disk. The fork helpers let a test run code under another user without changing
 * the test process itself.
 */
#include "file_fixtures.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace fj::test {

QByteArray Encode(const ElementDocument &document)
{
    const std::optional<QByteArray> bytes = EncodeElementFile(document);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so compiles only in
    // functions returning void.
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(QByteArray());
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void PatchInt16(QByteArray &bytes, qsizetype offset, qint16 value)
{
    // Overwrites two bytes in place without changing the length, so later records keep their
    // offsets; offset + 2 must not exceed the size.
    qToLittleEndian(value, bytes.data() + offset);
}

QByteArray HeaderRecord(const QByteArray &name, const QByteArray &date, qint16 isProtected,
                        const QByteArray &password)
{
    QByteArray record;
    auto text = [&record](const QByteArray &bytes) {
        char count[2];
        qToLittleEndian(qint16(bytes.size()), count);
        record.append(count, 2).append(bytes);
    };
    text(name);
    text(date);
    char flag[2];
    qToLittleEndian(isProtected, flag);
    record.append(flag, 2);
    text(password);
    // The fields must fit in the record. "Ann", "2026" and "hunter2" with three counts and the
    // flag take 22 bytes, and zeros fill the rest.
    record.append(RecordLength - record.size(), '\0');
    return record;
}

ElementDocument BusyDocument()
{
    ElementDocument document;
    for (int i = 1; i <= CellCount; ++i) {
        ElementRecord &record = document.record(i);
        // Gives three kinds of value: element 15 gets FlagYes because the test for 3 comes first,
        // element 5 gets 1, and element 1 gets 0.
        record.hidden = i % 3 == 0 ? FlagYes : qint16(i % 5 == 0 ? 1 : 0);
        record.symbol = QStringLiteral("S%1").arg(i);
        record.foreColor = i * 1001;
        // Every seventh colour has its top byte set, which makes it negative as a qint32 and tests
        // that all four bytes survive.
        record.backColor = i % 7 == 0 ? qint32(0xFF123456) : 0x00FFFFFF - i;
        record.quickInfo = QStringLiteral("Quick \u00E9l\u00E9ment %1 \u20AC").arg(i);
        record.noInfo = i % 4 == 0 ? FlagYes : FlagNo;
        for (int k = 1; k <= EntryCount; ++k)
            record.entry(k) = QStringLiteral("e%1.%2").arg(i).arg(k);
    }
    document.record(10).entry(8) = QStringLiteral("line one\r\nline two");
    document.header.authorName = QStringLiteral("<your name>");
    document.header.dateText = QStringLiteral("16 Dec 2026");
    return document;
}

int ExitStatusOfChild(const std::function<int()> &body)
{
    const pid_t child = ::fork();
    // _exit skips the exit handlers and stdio flushing inherited from the test process. Only the
    // low eight bits of the body's result reach the parent.
    if (child == 0)
        ::_exit(body());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

void BecomeOrdinaryUser()
{
    // The group goes first, since after setuid the process no longer has the right to change it.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(99);
}

}  // namespace fj::test
