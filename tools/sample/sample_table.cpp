#include "sample_table.h"

#include "table/forms/element_file.h"
#include "element_texts.h"
#include "periodic_layout.h"

#include <QDir>

#include <array>

namespace fj {

namespace {

void HideAll(ElementDocument &document)
{
    ResetDocument(document);
    for (ElementRecord &record : document.records)
        record.hidden = FlagYes;
}

QString Word(const char16_t *text) { return QString::fromUtf16(text); }

// Room for a label's symbol and quick info: what the editor's placeholders leave of
// the record when it fills the eight empty entries with them.
int LabelRoom()
{
    int room = ElementTextBytes;
    for (int k = 1; k <= EntryCount; ++k)
        room -= int(EntryPlaceholder(k).size());
    return room;
}

// A cell without a description: a group number or a pointer to an f-block row. Its
// symbol and quick info stay within 25 bytes, so that the record still fits when the
// editor fills the eight empty entries with their placeholders.
void PutLabel(ElementRecord &record, const QString &symbol, const QString &quickInfo, qint32 backColor)
{
    record.hidden = FlagNo;
    record.symbol = symbol;
    record.quickInfo = quickInfo;
    record.backColor = backColor;
    record.foreColor = ReadableForeColor(backColor);
    record.noInfo = FlagYes;
}

// "Group 14, carbon group"; in a language where that is too long for one of the
// labels, every label holds the group's name alone, capitalised (the cell's symbol
// shows the number anyway).
void PutGroupNumbers(ElementDocument &document, const SampleWords &words)
{
    std::array<QString, 18> infos;
    bool numbered = true;
    for (int group = 1; group <= 18; ++group) {
        const QString name = Storable(Word(words.groups[std::size_t(group - 1)]));
        infos[std::size_t(group - 1)] = Storable(Word(words.group).arg(group).arg(name));
        numbered = numbered && QString::number(group).size() + infos[std::size_t(group - 1)].size() <= LabelRoom();
    }
    for (int group = 1; group <= 18; ++group) {
        QString info = infos[std::size_t(group - 1)];
        if (!numbered) {
            info = Storable(Word(words.groups[std::size_t(group - 1)]));
            info.front() = info.front().toUpper();
        }
        PutLabel(document.record(CellOfGroup(group)), QString::number(group), info, DefaultBackColor);
    }
}

void PutSeriesMarkers(ElementDocument &document, const SampleWords &words)
{
    for (int series = 0; series < 2; ++series) {
        const Family family = series == 0 ? Family::Lanthanide : Family::Actinide;
        const QString symbol = series == 0 ? QStringLiteral("*") : QStringLiteral("**");
        const QString info = Storable(Word(series == 0 ? words.lanthanides : words.actinides));
        const QString row = Storable(Word(series == 0 ? words.lanthanidesRow : words.actinidesRow));
        PutLabel(document.record(CellAt(SeriesMarkerInGroup3(series))), symbol, info, FamilyColor(family));
        PutLabel(document.record(CellAt(SeriesMarkerInFBlockRow(series))), symbol, row, FamilyColor(family));
    }
}

// The data set predates the names given in 2016 to elements 113, 115, 117 and 118,
// and credits 113 to a laboratory other than the one that was finally recognised.
void ApplyNamesOf2016(ElementTable &elements)
{
    struct Renamed {
        int number;
        const char16_t *symbol, *name, *origin;
    };
    static const Renamed Names[] = {
        {113, u"Nh", u"Nihonium", u"Named after Japan (Nihon), where it was first made."},
        {115, u"Mc", u"Moscovium", u"Named after the Moscow region, home of the Dubna institute."},
        {117, u"Ts", u"Tennessine", u"Named after the US state of Tennessee."},
        {118, u"Og", u"Oganesson", u"Named after the physicist Yuri Oganessian."}};
    for (const Renamed &renamed : Names) {
        if (int(elements.size()) < renamed.number)
            continue;
        ElementFacts &facts = elements[renamed.number - 1];
        facts.symbol = QString::fromUtf16(renamed.symbol);
        facts.name = QString::fromUtf16(renamed.name);
        facts.nameOrigin = QString::fromUtf16(renamed.origin);
    }
    if (elements.size() >= 117) {
        elements[112].discoverers = {QStringLiteral("RIKEN, Japan")};
        elements[112].discoveryYear = 2004;
        elements[116].discoverers = {QStringLiteral("JINR Dubna & ORNL")};
        elements[116].discoveryYear = 2010;
    }
}

// The data set names the discoverers of 114, 115, 116 and 118 in English words; a table
// in another language names the laboratories that were credited with them, and 113's
// without the English name of its country.
void ApplyLaboratoryNames(ElementTable &elements)
{
    if (elements.size() < 118)
        return;
    elements[112].discoverers = {QStringLiteral("RIKEN")};
    for (const int number : {114, 115, 116, 118})
        elements[std::size_t(number - 1)].discoverers = {QStringLiteral("JINR Dubna & LLNL")};
}

bool PutElement(ElementDocument &document, const ElementFacts &facts, SampleLanguage language, QString *error)
{
    const Family family = FamilyOf(facts.number);
    const std::optional<ElementTexts> texts = ComposeElementTexts(facts, family, ElementTextBytes, language);
    if (!texts) {
        if (error)
            *error = QStringLiteral("The texts of element %1 (%2) do not fit into %3 bytes.")
                         .arg(facts.number)
                         .arg(facts.symbol)
                         .arg(ElementTextBytes);
        return false;
    }
    ElementRecord &record = document.record(CellAt(PlaceOfElement(facts.number)));
    record.hidden = FlagNo;
    record.symbol = texts->symbol;
    record.quickInfo = texts->quickInfo;
    record.backColor = FamilyColor(family);
    record.foreColor = ReadableForeColor(record.backColor);
    record.noInfo = FlagNo;
    record.entries = texts->entries;
    return true;
}

}  // namespace

std::optional<ElementDocument> BuildSampleTable(const ElementTable &elements, QString *error,
                                                SampleLanguage language)
{
    const SampleWords &words = WordsOf(language);
    ElementDocument document;
    HideAll(document);
    PutGroupNumbers(document, words);
    PutSeriesMarkers(document, words);
    ElementTable renamed = elements;
    ApplyNamesOf2016(renamed);
    if (language != SampleLanguage::English)
        ApplyLaboratoryNames(renamed);
    for (const ElementFacts &facts : renamed)
        if (!PutElement(document, facts, language, error))
            return std::nullopt;
    document.header.authorName = Storable(Word(words.author));
    document.header.dateText = Storable(Word(words.date));
    return document;
}

std::optional<ElementDocument> MakeSampleTable(const QString &bodrFolder, QString *error, SampleLanguage language,
                                               const QString &densities)
{
    const QDir folder(bodrFolder);
    std::optional<ElementTable> elements = ReadElementData(
        folder.filePath(QStringLiteral("elements.xml")), folder.filePath(QStringLiteral("isotopes.xml")), error);
    if (!elements || (!densities.isEmpty() && !ReadDensities(densities, *elements, error)))
        return std::nullopt;
    return BuildSampleTable(*elements, error, language);
}

}  // namespace fj
