// Feeds arbitrary bytes to the FJD reader. Besides never crashing:
// - the gate is asked at most once, exactly when both header copies read and either
//   is protected, with the password of the first copy that is, and its answer decides
//   between Refused and reading on; the read names the header fields whose copies
//   differ and keeps the size it was given;
// - a read that fails says where, inside the file;
// - a loaded table holds its password exactly as stored, in whatever form;
// - a loaded table is written back: every field keeps its bytes (only a symbol with
//   tag 0 becomes tag 8 with no text), and the written file reads back as the same
//   table.
// One write may fail, as too long, by the right count, on the first record that
// overruns: an element whose symbol had tag 0, since the two bytes the reader saved on
// the symbol's count can hold texts, up to 187 bytes, that the writer's tag 8 leaves
// no room for.
// The low bit of the last input byte makes the gate accept or refuse.
// Started as `fuzz_reader -seeds=FOLDER`, writes its seed files there.

#include "fuzz_seeds.h"

#include "cp1252.h"
#include "table/forms/element_file.h"

#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void Fail(const char *condition, int line)
{
    std::fprintf(stderr, "fuzz_reader.cpp:%d: property broken: %s\n", line, condition);
    std::abort();
}

#define REQUIRE(condition) ((condition) ? void() : Fail(#condition, __LINE__))

constexpr qsizetype RecordStart(int record) { return qsizetype(record - 1) * fj::RecordLength; }

qsizetype CountAt(QByteArrayView file, qsizetype at) { return qFromLittleEndian<quint16>(file.data() + at); }

// Record 2 or 3 as raw bytes, read on its own terms with every bound checked.
struct RawHeader {
    bool complete = false;
    QByteArrayView name, date, password;
    qint16 isProtected = 0;
};

RawHeader ParseHeader(QByteArrayView file, int record)
{
    RawHeader header;
    qsizetype pos = RecordStart(record);
    const qsizetype end = std::min(pos + fj::RecordLength, file.size());
    auto text = [&](QByteArrayView &out) {
        if (pos + 2 > end || pos + 2 + CountAt(file, pos) > end)
            return false;
        out = file.sliced(pos + 2, CountAt(file, pos));
        pos += 2 + out.size();
        return true;
    };
    if (!text(header.name) || !text(header.date) || pos + 2 > end)
        return header;
    header.isProtected = qFromLittleEndian<qint16>(file.data() + pos);
    pos += 2;
    header.complete = text(header.password);
    return header;
}

// How many bytes the fields of an element record take, in a record the writer made.
qsizetype ElementFieldBytes(QByteArrayView record)
{
    qsizetype pos = 4;  // hidden, symbol tag
    pos += 2 + CountAt(record, pos) + 8;  // symbol, two colours
    pos += 2 + CountAt(record, pos) + 2;  // quick info, noInfo
    for (int k = 0; k < fj::EntryCount; ++k)
        pos += 2 + CountAt(record, pos);
    return pos;
}

QByteArrayView Record(QByteArrayView file, int record) { return file.sliced(RecordStart(record), fj::RecordLength); }

bool HasMagic(QByteArrayView file)
{
    static const QByteArray magic = QByteArray("\x08\x00\x26\x00", 4) + QByteArray(fj::FileMagic);
    return file.size() >= fj::RecordLength && file.first(magic.size()) == magic;
}

void CheckFault(const fj::ReadOutcome &outcome)
{
    const fj::ReadFault &fault = outcome.fault;
    if (outcome.result == fj::ReadResult::NoHeader) {
        REQUIRE(fault.record == 1);
    } else {
        REQUIRE(fault.record >= 2 && fault.record <= fj::RecordCount);
        // A field may start just past a record whose earlier fields fill it.
        REQUIRE(fault.offset == -1
                || (fault.offset >= RecordStart(fault.record) && fault.offset <= RecordStart(fault.record + 1)));
    }
    REQUIRE(!fault.describe().isEmpty());
}

// The written file keeps every byte the loaded one had in its fields.
void CheckBytesKept(QByteArrayView in, QByteArrayView out, const RawHeader &stored)
{
    REQUIRE(Record(out, 1).first(42) == in.first(42));
    REQUIRE(std::all_of(out.begin() + 42, out.begin() + fj::RecordLength, [](char c) { return c == 0; }));
    REQUIRE(Record(out, 2) == Record(out, 3));
    const qsizetype headerBytes = 2 + stored.name.size() + 2 + stored.date.size() + 2 + 2 + stored.password.size();
    REQUIRE(out.sliced(RecordStart(3), headerBytes) == in.sliced(RecordStart(3), headerBytes));

    for (int record = 4; record <= fj::RecordCount; ++record) {
        const QByteArrayView written = Record(out, record);
        const qsizetype used = ElementFieldBytes(written);
        const qsizetype at = RecordStart(record);
        if (CountAt(in, at + 2) == 8) {
            REQUIRE(written.first(used) == in.sliced(at, used));
        } else {  // tag 0: the rest of the record comes two bytes earlier
            REQUIRE(written.first(2) == in.sliced(at, 2));
            REQUIRE(written.sliced(2, 4) == QByteArrayView("\x08\x00\x00\x00", 4));
            REQUIRE(written.sliced(6, used - 6) == in.sliced(at + 4, used - 6));
        }
        REQUIRE(std::all_of(written.begin() + used, written.end(), [](char c) { return c == 0; }));
    }
}

void RequireTooLong(const std::optional<QByteArray> &out, const fj::WriteFault &fault, int element, qsizetype bytes)
{
    REQUIRE(!out);
    REQUIRE(fault.kind == fj::WriteFault::Kind::TooLong);
    REQUIRE(fault.element == element);
    REQUIRE(fault.bytesNeeded == bytes);
}

void CheckWriteBack(QByteArrayView in, const fj::ElementDocument &document)
{
    const fj::FileHeaderRecord &header = document.header;
    const RawHeader stored = ParseHeader(in, 3);
    REQUIRE(stored.complete);
    REQUIRE(fj::ToCp1252(header.password) == stored.password.toByteArray());

    fj::WriteFault fault;
    const std::optional<QByteArray> out = fj::EncodeElementFile(document, &fault);
    for (int i = 1; i <= fj::CellCount; ++i) {
        const fj::ElementRecord &element = document.record(i);
        qsizetype texts = element.symbol.size() + element.quickInfo.size();
        for (const QString &entry : element.entries)
            texts += entry.size();
        if (texts > fj::ElementTextBytes) {
            REQUIRE(CountAt(in, RecordStart(i + 3) + 2) == 0);  // symbol tag
            REQUIRE(texts <= fj::ElementTextBytes + 2);
            RequireTooLong(out, fault, i, texts);
            return;
        }
    }
    REQUIRE(out);
    REQUIRE(out->size() == fj::FileLength);
    CheckBytesKept(in, *out, stored);

    const fj::ReadOutcome again = fj::DecodeElementFile(*out);
    REQUIRE(again.result == fj::ReadResult::Loaded);
    REQUIRE(again.document == document);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fj::fuzz::WriteSeedsIfAsked(*argc, *argv, fj::fuzz::WriteFjdSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView in(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool accept = size > 0 && (data[size - 1] & 1) != 0;
    int asked = 0;
    QString shown;
    const fj::PasswordGate gate = [&](const QString &stored) {
        ++asked;
        shown = stored;
        return accept;
    };
    const fj::ReadOutcome outcome = fj::DecodeElementFile(in, gate);

    REQUIRE((outcome.result == fj::ReadResult::NoHeader) == !HasMagic(in));
    REQUIRE(outcome.result != fj::ReadResult::NotOpened);
    const RawHeader gated = HasMagic(in) ? ParseHeader(in, 2) : RawHeader{};
    const RawHeader second = HasMagic(in) ? ParseHeader(in, 3) : RawHeader{};
    const bool shouldAsk = gated.complete && second.complete && (gated.isProtected != 0 || second.isProtected != 0);
    REQUIRE(asked == (shouldAsk ? 1 : 0));
    if (shouldAsk)
        REQUIRE(shown == fj::FromCp1252(gated.isProtected != 0 ? gated.password : second.password));
    REQUIRE((outcome.result == fj::ReadResult::Refused) == (shouldAsk && !accept));
    if (outcome.result == fj::ReadResult::Loaded || outcome.result == fj::ReadResult::Refused) {
        const bool same = gated.name == second.name && gated.date == second.date
            && gated.isProtected == second.isProtected && gated.password == second.password;
        REQUIRE(outcome.headerDifferences.isEmpty() == same);
        REQUIRE(outcome.fileSize == qint64(size));
        REQUIRE(fj::ReadOddities(outcome).isEmpty() == (same && size <= std::size_t(fj::FileLength)));
    }

    switch (outcome.result) {
    case fj::ReadResult::Loaded:
        REQUIRE(outcome.fault.record == 0);
        REQUIRE(gated.complete);
        CheckWriteBack(in, outcome.document);
        break;
    case fj::ReadResult::Refused:
        REQUIRE(outcome.fault.record == 0);
        break;
    default:
        CheckFault(outcome);
        break;
    }
    return 0;
}
