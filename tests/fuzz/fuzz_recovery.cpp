// Feeds arbitrary bytes to the recovery file's reader. Besides never crashing and
// staying within its bounds of memory and time:
// - a refusal says why, in one line;
// - a recovery file that reads is written again, and what is written reads back as
//   the same table, file name, identity and time.
// Started as `fuzz_recovery -seeds=FOLDER`, writes the seed tables as recovery files
// there, with and without a file.

#include "fuzz_require.h"
#include "fuzz_seeds.h"

#include "table/forms/recovery_form.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fj::fuzz::WriteSeedsIfAsked(*argc, *argv, [](const QString &folder) {
        bool named = false;
        for (const auto &[name, document] : fj::fuzz::SeedDocuments()) {
            fj::RecoveredTable table{document, {}, named, {}, QDateTime::fromMSecsSinceEpoch(1767225600123)};
            if (named) {
                table.fileName = QStringLiteral("/home/ada/") + name + QStringLiteral(".fjd");
                table.fileIdentity = {47961, 1767225000123456789, QByteArray(32, '\x5a')};
            }
            named = !named;
            if (!fj::fuzz::WriteBytes(folder + u'/' + name + QStringLiteral(".recovery"), fj::EncodeRecovery(table)))
                std::exit(1);
        }
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView in(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::optional<fj::RecoveredTable> table = fj::DecodeRecovery(in, &error);
    if (!table) {
        FUZZ_REQUIRE(!error.isEmpty());
        FUZZ_REQUIRE(!error.contains(u'\n'));
        return 0;
    }
    const QByteArray again = fj::EncodeRecovery(*table);
    const std::optional<fj::RecoveredTable> back = fj::DecodeRecovery(again, &error);
    FUZZ_REQUIRE(back);
    FUZZ_REQUIRE(*back == *table);
    FUZZ_REQUIRE(fj::EncodeRecovery(*back) == again);
    return 0;
}
