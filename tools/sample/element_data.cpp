/*
 * Builds the table of element facts from two XML files and, separately, adds densities from a
 * tab-separated list. ReadElementData collects atoms in a map keyed by atomic number, attaches
 * isotopes to the entries already there, then checks that 1 to 118 are complete and moves them
 * into a vector in that order. The atoms must therefore be read before the isotopes, and
 * ReadDensities needs a table that is already filled. Each XML file passes through ReadDataFile,
 * which limits its size and nesting before the facts are parsed.
 */
#include "element_data.h"

#include "table/file_access.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace fj {

namespace {

// The line is where the reader stands at the moment of the call, so this must be called before the
// reader moves on.
QString Located(const QString &path, const QXmlStreamReader &xml, const QString &what)
{
    return QStringLiteral("%1, line %2: %3").arg(path).arg(xml.lineNumber()).arg(what);
}

// Accepts a null error, for callers that want only the result.
bool SetError(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// The data files are well under a megabyte (isotopes.xml, the larger, about 800 KB) and
// nest a few elements deep; a file far past either is not the element data, and is
// refused before it can cost much time or memory.
constexpr qint64 MaxDataFileBytes = 4 * 1024 * 1024;
// The root element counts as depth 1, so 32 levels pass and the 33rd is refused.
constexpr int MaxDataDepth = 32;

// The file's bytes: a regular file only (a FIFO would block, a device never end), at
// most MaxDataFileBytes, and XML nested no deeper than MaxDataDepth.
std::optional<QByteArray> ReadDataFile(const QString &path, QString *error)
{
    FileRead read = ReadRegularFile(path, {.bound = MaxDataFileBytes});
    if (!read.bytes) {
        SetError(error, QStringLiteral("%1: %2").arg(path, read.fault.describe()));
        return std::nullopt;
    }
    const QByteArray bytes = std::move(*read.bytes);
    // This pass only measures depth. Malformed XML also ends the loop, since atEnd() is true after
    // an error, and the bytes are still returned; the caller's own parse then reports the error
    // with its line.
    QXmlStreamReader xml(bytes);
    for (int depth = 0; !xml.atEnd();) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // A start adds one, an end takes one away, other tokens change nothing: <a><b/></a> runs
        // 1, 2, 1, 0, as an empty element gives both tokens.
        depth += token == QXmlStreamReader::StartElement ? 1 : token == QXmlStreamReader::EndElement ? -1 : 0;
        if (depth > MaxDataDepth) {
            SetError(error, Located(path, xml, QStringLiteral("elements nested more than %1 deep").arg(MaxDataDepth)));
            return std::nullopt;
        }
    }
    return bytes;
}

// An array's items: split at its delimiter when it names one, else one item.
QStringList ArrayItems(const QString &delimiter, const QString &text)
{
    QStringList items = delimiter.isEmpty() ? QStringList{text} : text.split(delimiter);
    for (QString &item : items)
        item = item.trimmed();
    // Drops pieces that are blank after trimming: with delimiter "|", "a| |b" gives two items, and
    // empty text gives none.
    items.removeAll(QString());
    return items;
}

// One child of <atom>: <scalar>, <label> or <array>, told apart by its dictRef.
void ReadAtomField(QXmlStreamReader &xml, ElementFacts &facts)
{
    // Taken before the text is read, because that moves the reader past the start element. ref is
    // a view into these attributes, so they must live as long as it is used.
    const QXmlStreamAttributes attributes = xml.attributes();
    const QStringView ref = attributes.value(QLatin1StringView("dictRef"));
    if (xml.name() == u"label") {
        if (ref == u"bo:symbol")
            facts.symbol = attributes.value(QLatin1StringView("value")).toString();
        else if (ref == u"bo:name")
            facts.name = attributes.value(QLatin1StringView("value")).toString();
        // Moves to the label's end tag, so that the loop in ReadAtom goes on with the next
        // sibling.
        xml.skipCurrentElement();
        return;
    }
    const QString delimiter = attributes.value(QLatin1StringView("delimiter")).toString();
    // Also stops at the field's own end tag, for known and unknown fields alike. Text inside
    // nested elements is left out instead of raising an error.
    const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
    if (ref == u"bo:atomicNumber")
        facts.number = text.toInt();
    else if (ref == u"bo:mass")
        facts.mass = text;
    else if (ref == u"bo:meltingpoint")
        facts.meltKelvin = text;
    else if (ref == u"bo:boilingpoint")
        facts.boilKelvin = text;
    else if (ref == u"bo:electronicConfiguration")
        facts.configuration = text;
    else if (ref == u"bo:discoverers")
        facts.discoverers = ArrayItems(delimiter, text);
    else if (ref == u"bo:discoveryDate")
        facts.discoveryYear = text.toInt();
    else if (ref == u"bo:discoveryCountry")
        facts.ancient = ArrayItems(delimiter, text).contains(QStringLiteral("ancient"));
    else if (ref == u"bo:nameOrigin")
        facts.nameOrigin = text.simplified();
}

// Expects the reader on the start tag of an atom and leaves it on the matching end tag, where
// readNextStartElement returns false. A missing or unreadable atomic number stays 0, which
// ReadElements drops.
ElementFacts ReadAtom(QXmlStreamReader &xml)
{
    ElementFacts facts;
    while (xml.readNextStartElement())
        ReadAtomField(xml, facts);
    return facts;
}

// Half-lives come in seconds or in years; any other unit is not understood (0).
double SecondsPer(const QString &units)
{
    if (units == u"siUnits:s")
        return 1;
    // A Julian year, 31557600 seconds.
    if (units == u"units:y")
        return 365.25 * 86400;
    return 0;
}

// Sets *atomicNumber only when the field is present, so the caller must give it a starting value.
// A missing mass number becomes 0, which ReadIsotopes filters out.
IsotopeFacts ReadIsotope(QXmlStreamReader &xml, int *atomicNumber)
{
    IsotopeFacts isotope;
    isotope.massNumber = xml.attributes().value(QLatin1StringView("number")).toInt();
    while (xml.readNextStartElement()) {
        // These are copies, not views, because reading the element's text moves the reader on.
        const QString ref = xml.attributes().value(QLatin1StringView("dictRef")).toString();
        const QString units = xml.attributes().value(QLatin1StringView("units")).toString();
        const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        bool ok = false;
        // Text that is no number, a value of zero or less, or an unknown unit leaves the optional
        // empty. A half-life of 2 in units:y becomes 63115200 seconds.
        const double value = text.toDouble(&ok);
        if (ref == u"bo:atomicNumber")
            *atomicNumber = text.toInt();
        else if (ref == u"bo:relativeAbundance" && ok && value > 0)
            isotope.abundance = value;
        else if (ref == u"bo:halfLife" && ok && value > 0 && SecondsPer(units) > 0)
            isotope.halfLifeSeconds = value * SecondsPer(units);
    }
    return isotope;
}

bool ReadElements(const QString &path, std::map<int, ElementFacts> &elements, QString *error)
{
    const std::optional<QByteArray> bytes = ReadDataFile(path, error);
    if (!bytes)
        return false;
    QXmlStreamReader xml(*bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"atom")
            continue;
        ElementFacts facts = ReadAtom(xml);
        // Atoms numbered outside 1 to 118 are dropped without an error. When a number occurs
        // twice, the later atom replaces the earlier one.
        if (facts.number >= 1 && facts.number <= ElementCountKnown)
            elements[facts.number] = std::move(facts);
    }
    // The loop ends in the same way at the end of the file and at an error, so only this check
    // tells them apart.
    if (xml.hasError()) {
        if (error)
            *error = Located(path, xml, xml.errorString());
        return false;
    }
    return true;
}

bool ReadIsotopes(const QString &path, std::map<int, ElementFacts> &elements, QString *error)
{
    const std::optional<QByteArray> bytes = ReadDataFile(path, error);
    if (!bytes)
        return false;
    QXmlStreamReader xml(*bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"isotope")
            continue;
        int atomicNumber = 0;
        const IsotopeFacts isotope = ReadIsotope(xml, &atomicNumber);
        // Looks up with find rather than [], so an isotope of an element that was not read adds no
        // empty entry to the map.
        const auto element = elements.find(atomicNumber);
        if (element != elements.end() && isotope.massNumber > 0)
            element->second.isotopes.push_back(isotope);
    }
    if (xml.hasError()) {
        if (error)
            *error = Located(path, xml, xml.errorString());
        return false;
    }
    return true;
}

}  // namespace

bool ReadDensities(const QString &path, ElementTable &table, QString *error)
{
    // A list of 118 short lines: read whole, a regular file only, far within the bound.
    const FileRead read = ReadRegularFile(path, {.bound = 256 * 1024});
    if (!read.bytes) {
        if (error)
            *error = path + QStringLiteral(": ") + read.fault.describe();
        return false;
    }
    // A final newline leaves an empty last piece, which the blank-line test skips.
    const QList<QByteArray> lines = read.bytes->split('\n');
    for (int line = 1; line <= int(lines.size()) && line <= 1000; ++line) {
        const QString text = QString::fromLatin1(lines[line - 1]).trimmed();
        if (text.isEmpty())
            continue;
        const QStringList fields = text.split(u'\t');
        bool numberOk = false;
        bool densityOk = false;
        // value() gives an empty string for a missing field, so a short line fails the conversion
        // instead of reading out of range. "5" followed by a tab is trimmed to one field and
        // refused.
        const int number = fields.value(0).toInt(&numberOk);
        const double density = fields.value(1).toDouble(&densityOk);
        // The upper limit is the size of the table passed in, so an empty table refuses every
        // entry. !(density > 0) turns away NaN as well as zero and negative numbers.
        if (fields.size() != 2 || !numberOk || !densityOk || number < 1 || number > int(table.size()) || !(density > 0)) {
            if (error)
                *error = QStringLiteral("%1:%2: not NUMBER<TAB>DENSITY").arg(path).arg(line);
            return false;
        }
        // Keeps the text as written, not the parsed number, so its digits survive; element 26 goes
        // to index 25. Densities stored before a bad line stay in the table when the function
        // returns false.
        table[std::size_t(number - 1)].density = fields.at(1);
    }
    return true;
}

std::optional<ElementTable> ReadElementData(const QString &elementsPath, const QString &isotopesPath,
                                            QString *error)
{
    std::map<int, ElementFacts> elements;
    // The order matters: isotopes attach only to elements already in the map, and || skips the
    // second file when the first one fails.
    if (!ReadElements(elementsPath, elements, error) || !ReadIsotopes(isotopesPath, elements, error))
        return std::nullopt;
    ElementTable table;
    for (int n = 1; n <= ElementCountKnown; ++n) {
        const auto element = elements.find(n);
        // One gap fails the whole read, which is what lets callers rely on element n being at
        // index n - 1.
        if (element == elements.end() || element->second.symbol.isEmpty() || element->second.name.isEmpty()) {
            if (error)
                *error = QStringLiteral("%1: element %2 is missing or has no symbol or name").arg(elementsPath).arg(n);
            return std::nullopt;
        }
        auto &isotopes = element->second.isotopes;
        // Sorted here because isotopes were appended in file order. Entries with equal mass
        // numbers may end up in either order.
        std::sort(isotopes.begin(), isotopes.end(),
                  [](const IsotopeFacts &a, const IsotopeFacts &b) { return a.massNumber < b.massNumber; });
        table.push_back(std::move(element->second));
    }
    return table;
}

}  // namespace fj
