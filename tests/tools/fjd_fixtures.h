#pragma once

// Running fjd in the test process, and the tables it is tried on.

#include "element_document.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace fj::test {

struct FjdRun {
    int status = -1;
    QString out;
    QString err;
    QByteArray outBytes;
};

// fjd with these arguments (without the program's name); `input` is standard input.
FjdRun RunFjdHere(const QStringList &arguments, const QByteArray &input = {});

// Every element uses exactly its 185 text bytes, with commas, quotes, CR LF, blanks at
// the ends and characters from the upper half of code page 1252; flags and colours
// take their extreme values; the header uses its 211 bytes with a digest password.
ElementDocument DocumentAtTheLimits();

// Writes bytes to a file in the folder and gives its path.
QString WriteFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes);
QByteArray ReadFile(const QString &path);

// Encoded bytes of the document (which must encode).
QByteArray EncodedBytes(const ElementDocument &document);

}  // namespace fj::test
