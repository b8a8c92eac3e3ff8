// Feeds arbitrary bytes to the JSON form's reader. Besides never crashing and staying
// within its bounds of memory and time:
// - a refusal says where and why, in one line;
// - a table that reads is written again, and what is written reads back as the same
//   table and is written the same way a second time.
// Started as `fuzz_json -seeds=FOLDER`, writes the seed tables as JSON there.

#include "fuzz_require.h"
#include "fuzz_seeds.h"

#include "table/forms/json_form.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fj::fuzz::WriteSeedsIfAsked(*argc, *argv, [](const QString &folder) {
        for (const auto &[name, document] : fj::fuzz::SeedDocuments())
            if (!fj::fuzz::WriteBytes(folder + u'/' + name + QStringLiteral(".json"), fj::DocumentToJson(document)))
                std::exit(1);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray in(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::optional<fj::ElementDocument> document = fj::DocumentFromJson(in, &error);
    if (!document) {
        FUZZ_REQUIRE(!error.isEmpty());
        FUZZ_REQUIRE(!error.contains(u'\n'));
        return 0;
    }
    const QByteArray again = fj::DocumentToJson(*document);
    const std::optional<fj::ElementDocument> back = fj::DocumentFromJson(again, &error);
    FUZZ_REQUIRE(back);
    FUZZ_REQUIRE(*back == *document);
    FUZZ_REQUIRE(fj::DocumentToJson(*back) == again);
    return 0;
}
