// Feeds arbitrary bytes to the workbook reader. Besides never crashing and staying
// within its bounds of memory and time:
// - a refusal says why, in one line;
// - a workbook that reads is written again, and what is written reads back as the
//   same table.
// With no file arguments, writes its seed workbooks into the folder given instead:
//   fuzz_xlsx -seeds=FOLDER  (see run_fuzz.sh)

#include "table/forms/xlsx_form.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void Fail(const char *condition, int line)
{
    std::fprintf(stderr, "fuzz_xlsx.cpp:%d: property broken: %s\n", line, condition);
    std::abort();
}

#define REQUIRE(condition) ((condition) ? void() : Fail(#condition, __LINE__))

void WriteSeeds(const QString &folder)
{
    fj::ElementDocument plain;
    fj::ElementDocument texts;
    for (int i = 1; i <= fj::CellCount; ++i) {
        fj::ElementRecord &r = texts.record(i);
        r.symbol = QStringLiteral("S%1").arg(i);
        r.quickInfo = QStringLiteral("_x000D_ \r\n\t\x01 <&> %1").arg(i);
        r.foreColor = qint32(0x80000000u + quint32(i));
        r.entry(1 + i % fj::EntryCount) = QStringLiteral("72.630");
    }
    QDir().mkpath(folder);
    int n = 0;
    for (const fj::ElementDocument &document : {plain, texts}) {
        QFile file(QDir(folder).filePath(QStringLiteral("seed-%1.xlsx").arg(++n)));
        if (!file.open(QIODevice::WriteOnly) || file.write(fj::DocumentToXlsx(document).value_or(QByteArray())) <= 0)
            std::exit(1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], "-seeds=", 7) == 0) {
            WriteSeeds(QString::fromLocal8Bit((*argv)[i] + 7));
            std::exit(0);
        }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView in(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::optional<fj::ElementDocument> document = fj::DocumentFromXlsx(in, &error);
    if (!document) {
        REQUIRE(!error.isEmpty());
        REQUIRE(!error.contains(u'\n'));
        return 0;
    }
    const std::optional<QByteArray> again = fj::DocumentToXlsx(*document);
    REQUIRE(again);
    const std::optional<fj::ElementDocument> back = fj::DocumentFromXlsx(*again, &error);
    REQUIRE(back);
    REQUIRE(*back == *document);
    return 0;
}
