// Feeds arbitrary bytes to the CSV form's reader. Besides never crashing and staying
// within its bounds of memory and time:
// - a refusal says where and why, in one line;
// - a table that reads is written again, and what is written reads back as the same
//   table (every text byte for byte, the formula guard's apostrophes included).
// Started as `fuzz_csv -seeds=FOLDER`, writes the seed tables as CSV there.

#include "fuzz_require.h"
#include "fuzz_seeds.h"

#include "table/forms/csv_form.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fj::fuzz::WriteSeedsIfAsked(*argc, *argv, [](const QString &folder) {
        for (const auto &[name, document] : fj::fuzz::SeedDocuments())
            if (!fj::fuzz::WriteBytes(folder + u'/' + name + QStringLiteral(".csv"), fj::DocumentToCsv(document)))
                std::exit(1);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray in(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::optional<fj::ElementDocument> document = fj::DocumentFromCsv(in, &error);
    if (!document) {
        FUZZ_REQUIRE(!error.isEmpty());
        FUZZ_REQUIRE(!error.contains(u'\n'));
        return 0;
    }
    const std::optional<fj::ElementDocument> back = fj::DocumentFromCsv(fj::DocumentToCsv(*document), &error);
    FUZZ_REQUIRE(back);
    FUZZ_REQUIRE(*back == *document);
    return 0;
}
