#include "sample_table.h"

#include "element_file.h"
#include "element_texts.h"
#include "periodic_layout.h"

#include <QDir>

namespace fj {

namespace {

void HideAll(ElementDocument &document)
{
    ResetDocument(document);
    for (ElementRecord &record : document.records)
        record.hidden = FlagYes;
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

void PutGroupNumbers(ElementDocument &document)
{
    static const char16_t *const Names[18] = {
        u"alkali metals", u"alkaline earths", u"scandium group", u"titanium group", u"vanadium group",
        u"chromium group", u"manganese group", u"iron group", u"cobalt group", u"nickel group",
        u"copper group", u"zinc group", u"boron group", u"carbon group", u"pnictogens",
        u"chalcogens", u"halogens", u"noble gases"};
    for (int group = 1; group <= 18; ++group)
        PutLabel(document.record(CellOfGroup(group)), QString::number(group),
                 QStringLiteral("Group %1, %2").arg(group).arg(QString::fromUtf16(Names[group - 1])),
                 DefaultBackColor);
}

void PutSeriesMarkers(ElementDocument &document)
{
    const QString lanthanides = QStringLiteral("Lanthanides 57-71, below");
    const QString actinides = QStringLiteral("Actinides 89-103, below");
    for (int series = 0; series < 2; ++series) {
        const Family family = series == 0 ? Family::Lanthanide : Family::Actinide;
        const QString symbol = series == 0 ? QStringLiteral("*") : QStringLiteral("**");
        const QString info = series == 0 ? lanthanides : actinides;
        PutLabel(document.record(CellAt(SeriesMarkerInGroup3(series))), symbol, info, FamilyColor(family));
        PutLabel(document.record(CellAt(SeriesMarkerInFBlockRow(series))), symbol,
                 info.left(info.lastIndexOf(u',')), FamilyColor(family));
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

bool PutElement(ElementDocument &document, const ElementFacts &facts, QString *error)
{
    const Family family = FamilyOf(facts.number);
    const std::optional<ElementTexts> texts = ComposeElementTexts(facts, family, ElementTextBytes);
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

std::optional<ElementDocument> BuildSampleTable(const ElementTable &elements, QString *error)
{
    ElementDocument document;
    HideAll(document);
    PutGroupNumbers(document);
    PutSeriesMarkers(document);
    ElementTable renamed = elements;
    ApplyNamesOf2016(renamed);
    for (const ElementFacts &facts : renamed)
        if (!PutElement(document, facts, error))
            return std::nullopt;
    document.header.authorName = QString::fromUtf16(SampleAuthor);
    document.header.dateText = QString::fromUtf16(SampleDate);
    return document;
}

std::optional<ElementDocument> MakeSampleTable(const QString &bodrFolder, QString *error)
{
    const QDir folder(bodrFolder);
    const std::optional<ElementTable> elements = ReadElementData(
        folder.filePath(QStringLiteral("elements.xml")), folder.filePath(QStringLiteral("isotopes.xml")), error);
    if (!elements)
        return std::nullopt;
    return BuildSampleTable(*elements, error);
}

}  // namespace fj
