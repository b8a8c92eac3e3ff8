// How fast a table goes between memory, bytes and disk, with a plain copy of one
// file's bytes as the floor. The table is as large as the format allows: every
// element's texts fill its record, and the header holds a name, a date and a digest.

#include "table/forms/element_file.h"
#include "password.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A text of exactly n bytes, as a table holds them: mostly ASCII, some Latin-1 and now
// and then a character of code page 1252's own (the en dash).
QString Text(int n, int seed)
{
    static const QString pool =
        QStringLiteral("Hydrogen 1.008 -259.14 \u00B0C / -252.87 \u00B0C, Cavendish 1766, \u00C5ngstr\u00F6m \u2013 ");
    QString text;
    for (int i = 0; i < n; ++i)
        text += pool[(i + seed) % pool.size()];
    return text;
}

const fj::ElementDocument &FullTable()
{
    static const fj::ElementDocument document = [] {
        fj::ElementDocument d;
        fj::ResetDocument(d);
        for (int i = 1; i <= fj::CellCount; ++i) {
            fj::ElementRecord &record = d.record(i);
            record.symbol = Text(2, i);
            record.quickInfo = Text(39, i);
            for (int k = 1; k <= fj::EntryCount; ++k)
                record.entry(k) = Text(18, i + k);  // 2 + 39 + 8 * 18 = 185
            record.backColor = 0x00FFCC99;
        }
        d.header.authorName = Text(60, 1);
        d.header.dateText = Text(55, 2);  // with the digest: 211
        d.header.isProtected = fj::FlagYes;
        d.header.password = fj::PasswordDigest(QStringLiteral("periodic")).value_or(QString());
        return d;
    }();
    return document;
}

const QByteArray &FullTableBytes()
{
    static const QByteArray bytes = [] {
        const std::optional<QByteArray> encoded = fj::EncodeElementFile(FullTable());
        if (!encoded || FullTable().header.password.isEmpty())
            std::abort();  // the table must be as full as the format allows
        return *encoded;
    }();
    return bytes;
}

void Memcpy48K(benchmark::State &state)
{
    const QByteArray &source = FullTableBytes();
    QByteArray target(source.size(), '\0');
    for (auto _ : state) {
        std::memcpy(target.data(), source.constData(), size_t(source.size()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * source.size());
}

// The least any reader of this document pays: one text per field, made from its
// bytes by Qt's own Latin-1 conversion, none of the file's checks.
void TextsOnly(benchmark::State &state)
{
    const QByteArray &bytes = FullTableBytes();
    std::vector<std::pair<qsizetype, qsizetype>> fields;  // where each text's bytes are
    for (int record = 4; record <= fj::RecordCount; ++record) {
        qsizetype pos = qsizetype(record - 1) * fj::RecordLength + 4;
        auto next = [&] {
            const qsizetype count = qFromLittleEndian<quint16>(bytes.constData() + pos);
            fields.emplace_back(pos + 2, count);
            pos += 2 + count;
        };
        next();
        pos += 8;
        next();
        pos += 2;
        for (int k = 0; k < fj::EntryCount; ++k)
            next();
    }
    std::vector<QString> texts(fields.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            texts[i] = QString::fromLatin1(bytes.constData() + fields[i].first, fields[i].second);
        benchmark::DoNotOptimize(texts.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void Decode(benchmark::State &state)
{
    const QByteArray &bytes = FullTableBytes();
    for (auto _ : state) {
        fj::ReadOutcome outcome = fj::DecodeElementFile(bytes);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void Encode(benchmark::State &state)
{
    const fj::ElementDocument &document = FullTable();
    for (auto _ : state) {
        std::optional<QByteArray> bytes = fj::EncodeElementFile(document);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * fj::FileLength);
}

// Includes the sync of the file and of its folder.
void WriteFile(benchmark::State &state)
{
    QTemporaryDir folder(QStringLiteral("/tmp/fj-bench-XXXXXX"));
    const QString path = folder.filePath(QStringLiteral("table.fjd"));
    for (auto _ : state)
        if (!fj::WriteElementFile(path, FullTable()))
            state.SkipWithError("write failed");
}

void ReadFile(benchmark::State &state)
{
    QTemporaryDir folder(QStringLiteral("/tmp/fj-bench-XXXXXX"));
    const QString path = folder.filePath(QStringLiteral("table.fjd"));
    if (!fj::WriteElementFile(path, FullTable()))
        state.SkipWithError("write failed");
    for (auto _ : state) {
        fj::ReadOutcome outcome = fj::ReadElementFile(path);
        benchmark::DoNotOptimize(outcome);
    }
}

void PasswordDigest(benchmark::State &state)
{
    for (auto _ : state) {
        std::optional<QString> digest = fj::PasswordDigest(QStringLiteral("periodic")).digest;
        benchmark::DoNotOptimize(digest);
    }
}

void CheckPassword(benchmark::State &state)
{
    const QString &stored = FullTable().header.password;
    for (auto _ : state)
        benchmark::DoNotOptimize(fj::CheckPassword(QStringLiteral("periodic"), stored));
}

}  // namespace

BENCHMARK(Memcpy48K);
BENCHMARK(TextsOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(Decode)->Unit(benchmark::kMicrosecond);
BENCHMARK(Encode)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteFile)->Unit(benchmark::kMillisecond);
BENCHMARK(PasswordDigest)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CheckPassword)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
