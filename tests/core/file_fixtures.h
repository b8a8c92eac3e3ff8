#pragma once

// Small helpers for building FJD files in tests: write a document, patch bytes at an
// offset, and read a file back as bytes.

#include "element_document.h"
#include "table/forms/element_file.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace fj::test {

// Offset of record n (1..219) in a file.
constexpr qsizetype RecordOffset(int record) { return qsizetype(record - 1) * RecordLength; }

QByteArray Encode(const ElementDocument &document);
QByteArray ReadAll(const QString &path);
void WriteAll(const QString &path, const QByteArray &bytes);

// Little-endian 16-bit value into bytes at offset.
void PatchInt16(QByteArray &bytes, qsizetype offset, qint16 value);

// A header record (219 bytes) with these fields and zero filler.
QByteArray HeaderRecord(const QByteArray &name, const QByteArray &date, qint16 isProtected,
                        const QByteArray &password);

// A document whose elements all carry something, for round trips.
ElementDocument BusyDocument();

// Runs the body in a forked child and gives its result as the child's exit status
// (-1 when the child did not exit normally). Limits set in the body stay in the child.
int ExitStatusOfChild(const std::function<int()> &body);

// In a child: root ignores file permissions, so it carries on as nobody.
void BecomeOrdinaryUser();

}  // namespace fj::test
