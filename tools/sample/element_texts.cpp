#include "element_texts.h"

#include "cp1252.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

namespace fj {

namespace {

constexpr int DiscovererRoom = 50;

int Bytes(const QString &text) { return int(text.size()); }  // after Storable: one byte per character

// Electrons per shell of the noble-gas cores a configuration starts from.
const std::map<QString, std::vector<int>> &NobleGasCores()
{
    static const std::map<QString, std::vector<int>> cores{
        {QStringLiteral("He"), {2}},
        {QStringLiteral("Ne"), {2, 8}},
        {QStringLiteral("Ar"), {2, 8, 8}},
        {QStringLiteral("Kr"), {2, 8, 18, 8}},
        {QStringLiteral("Xe"), {2, 8, 18, 18, 8}},
        {QStringLiteral("Rn"), {2, 8, 18, 32, 18, 8}}};
    return cores;
}

QString Joined(const std::vector<int> &shells)
{
    QStringList parts;
    for (const int n : shells)
        parts << QString::number(n);
    return parts.join(u'-');
}

QString ThreeDigits(double value)
{
    if (value >= 100)
        return QString::number(std::llround(value));
    return QString::number(value, 'g', 3);
}

QString Percent(double value)
{
    if (value >= 99.995)
        return QStringLiteral("100%");
    if (value >= 99)
        return QString::number(value, 'f', 2) + u'%';
    if (value >= 1)
        return QString::number(value, 'f', 1) + u'%';
    const int digits = int(std::ceil(-std::log10(value))) + 1;
    return QString::number(value, 'f', std::min(digits, 8)) + u'%';
}

QString MeltAndBoil(const ElementFacts &facts)
{
    if (facts.meltKelvin.isEmpty() && facts.boilKelvin.isEmpty())
        return QStringLiteral("unknown");
    const auto kelvin = [](const QString &t) { return t.isEmpty() ? QStringLiteral("?") : t + QStringLiteral(" K"); };
    return kelvin(facts.meltKelvin) + QStringLiteral(" / ") + kelvin(facts.boilKelvin);
}

QString RelativeMass(const ElementFacts &facts)
{
    // A whole number is the mass number of the longest-lived isotope: bracketed, as usual.
    return facts.mass.contains(u'.') ? facts.mass : u'[' + facts.mass + u']';
}

// Notes on the name written for this table: for the elements whose note in the data
// set is too long to fit whole and has no short first sentence worth showing, or is wrong.
QString WrittenComment(int number)
{
    static const std::map<int, const char16_t *> written{
        {9, u"Latin 'fluere', 'to flow'"},
        {10, u"Greek 'neos' for 'new'"},
        {16, u"Latin 'sulpur'"},
        {25, u"From 'magnesia nigra', black earth of Magnesia"},
        {29, u"Latin 'cuprum', after the island of Cyprus"},
        {30, u"German 'Zink', perhaps from 'Zinke', prong"},
        {31, u"Latin 'Gallia' for France"},
        {42, u"Greek 'molybdos' for 'lead'"},
        {49, u"Latin 'indicum' for indigo"},
        {51, u"Symbol from Latin 'stibium'"},
        {52, u"Latin 'tellus' for 'earth'"},
        {66, u"Greek 'dysprositos', 'hard to get at'"},
        {68, u"Named after the Swedish town of Ytterby"},
        {70, u"Named after the Swedish town of Ytterby"},
        {71, u"Latin 'Lutetia' for Paris"},
        {72, u"Latin 'Hafnia' for Copenhagen"},
        {75, u"Latin 'Rhenus' for the Rhine"},
        {76, u"Greek 'osme' for 'smell'"},
        {80, u"Latin 'hydrargyrum', 'liquid silver'"},
        {83, u"German 'Wismut', 'white mass'"},
        {91, u"Greek 'protos' for 'first'"},
        {112, u"Named after Nicolaus Copernicus"},
        {114, u"Named after the Flerov Laboratory, Dubna"},
        {116, u"Named after the Livermore laboratory"},
    };
    const auto found = written.find(number);
    return found == written.end() ? QString() : QString::fromUtf16(found->second);
}

// Discoverers written for this table where the data set's first name alone is too long.
QString WrittenDiscoverers(int number)
{
    return number == 112 ? QStringLiteral("S. Hofmann et al.") : QString();
}

// Every form of the discoverers' entry, longest first: all names, then the first one
// "et al.". Nothing fits when the first name alone is too long.
QString Discoverers(const ElementFacts &facts)
{
    if (facts.ancient)
        return QStringLiteral("Known since antiquity");
    QStringList names = facts.discoverers;
    const bool others = names.removeAll(QStringLiteral("et al.")) > 0;
    const QString year = facts.discoveryYear > 0 ? QString::number(facts.discoveryYear) : QString();
    const QString yearPart = year.isEmpty() ? QString() : QStringLiteral(", ") + year;
    if (names.isEmpty())
        return year.isEmpty() ? QStringLiteral("unknown") : QStringLiteral("Discovered ") + year;
    QStringList forms;
    if (const QString written = WrittenDiscoverers(facts.number); !written.isEmpty())
        forms << written;
    else if (names.size() == 1 && !others)
        forms << names.first();
    else if (names.size() == 2 && !others)
        forms << names.join(QStringLiteral(" & "));
    if (names.size() > 1 || others)
        forms << names.first() + QStringLiteral(" et al.");
    for (const QString &who : forms)
        if (Bytes(Storable(who + yearPart)) <= DiscovererRoom)
            return who + yearPart;
    return QString();
}

QString IsotopeName(const ElementFacts &facts, int massNumber)
{
    return facts.symbol + u'-' + QString::number(massNumber);
}

// Every form of the isotopes' entry, longest first. With natural isotopes: the most
// abundant ones, all of them, then fewer and fewer with a count of the rest. Without:
// the most stable or the longest-lived isotope, with its half-life when known.
QStringList IsotopeForms(const ElementFacts &facts)
{
    std::vector<IsotopeFacts> natural;
    for (const IsotopeFacts &isotope : facts.isotopes)
        if (isotope.abundance)
            natural.push_back(isotope);
    std::stable_sort(natural.begin(), natural.end(),
                     [](const IsotopeFacts &a, const IsotopeFacts &b) { return *a.abundance > *b.abundance; });
    if (!natural.empty()) {
        QStringList items;
        for (const IsotopeFacts &isotope : natural)
            items << IsotopeName(facts, isotope.massNumber) + u' ' + Percent(*isotope.abundance);
        QStringList forms;
        for (qsizetype shown = items.size(); shown >= 1; --shown) {
            const qsizetype rest = items.size() - shown;
            forms << items.first(shown).join(QStringLiteral(", "))
                         + (rest == 0 ? QString() : QStringLiteral(" and %1 more").arg(rest));
        }
        return forms;
    }
    // The mass number the data set gives as the mass of a radioactive element is that of
    // its most stable isotope; failing that, the longest half-life the data set knows.
    const auto byMass = std::find_if(facts.isotopes.begin(), facts.isotopes.end(), [&](const IsotopeFacts &i) {
        return !facts.mass.contains(u'.') && QString::number(i.massNumber) == facts.mass;
    });
    const auto longest = std::max_element(facts.isotopes.begin(), facts.isotopes.end(),
                                          [](const IsotopeFacts &a, const IsotopeFacts &b) {
                                              return a.halfLifeSeconds.value_or(0) < b.halfLifeSeconds.value_or(0);
                                          });
    const bool mostStable = byMass != facts.isotopes.end();
    const auto chosen = mostStable ? byMass : longest;
    if (chosen == facts.isotopes.end() || (!mostStable && !chosen->halfLifeSeconds))
        return {QStringLiteral("not known")};
    const QString name = IsotopeName(facts, chosen->massNumber);
    const QString label = mostStable ? QStringLiteral("most stable ") : QStringLiteral("longest-lived ");
    if (!chosen->halfLifeSeconds)
        return {label + name, name};
    const QString halfLife = HalfLifeText(*chosen->halfLifeSeconds);
    return {label + name + QStringLiteral(", half-life ") + halfLife, label + name + QStringLiteral(", ") + halfLife,
            name + QStringLiteral(", half-life ") + halfLife, name + QStringLiteral(", ") + halfLife, name};
}

// Every form of the comment, longest first: a text written for the table, or the data
// set's note on the name, whole, then its leading sentences, fewer and fewer.
QStringList CommentForms(const ElementFacts &facts)
{
    if (const QString written = WrittenComment(facts.number); !written.isEmpty())
        return {written};
    if (facts.nameOrigin.isEmpty())
        return {QStringLiteral("No notes.")};
    const QString origin = Storable(facts.nameOrigin);
    QStringList forms{origin};
    for (qsizetype end = origin.lastIndexOf(QStringLiteral(". ")); end > 0;
         end = origin.lastIndexOf(QStringLiteral(". "), end - 1))
        forms << origin.left(end + 1);
    return forms;
}

}  // namespace

int ElementTexts::bytes() const
{
    int total = Bytes(symbol) + Bytes(quickInfo);
    for (const QString &entry : entries)
        total += Bytes(entry);
    return total;
}

QString Storable(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (ToCp1252(QStringView(&c, 1)))
            out += c;
        else {
            const QString bare = QString(c).normalized(QString::NormalizationForm_KD);
            out += (!bare.isEmpty() && ToCp1252(QStringView(bare).first(1))) ? bare.front() : QChar(u'?');
        }
    }
    return out;
}

QString ShellsAndOrbitals(const QString &configuration, int atomicNumber)
{
    if (configuration.isEmpty())
        return QStringLiteral("unknown");
    QStringList parts = configuration.split(u' ', Qt::SkipEmptyParts);
    std::vector<int> shells;
    if (!parts.isEmpty() && NobleGasCores().count(parts.first())) {
        shells = NobleGasCores().at(parts.first());
        parts.first() = u'[' + parts.first() + u']';
    }
    static const QRegularExpression subshell(QStringLiteral("^([1-7])[spdf]([0-9]+)$"));
    for (const QString &part : parts) {
        const QRegularExpressionMatch match = subshell.match(part);
        if (!match.hasMatch())
            continue;
        const std::size_t n = match.captured(1).toUInt();
        if (shells.size() < n)
            shells.resize(n, 0);
        shells[n - 1] += match.captured(2).toInt();
    }
    const QString orbitals = parts.join(u' ');
    int total = 0;
    for (const int count : shells)
        total += count;
    return total == atomicNumber ? Joined(shells) + QStringLiteral(" / ") + orbitals : orbitals;
}

QString HalfLifeText(double seconds)
{
    constexpr double Minute = 60, Hour = 3600, Day = 86400, Year = 365.25 * Day;
    if (seconds < 1e-3)
        return ThreeDigits(seconds * 1e6) + QStringLiteral(" \u00B5s");
    if (seconds < 1)
        return ThreeDigits(seconds * 1e3) + QStringLiteral(" ms");
    if (seconds < Minute)
        return ThreeDigits(seconds) + QStringLiteral(" s");
    if (seconds < Hour)
        return ThreeDigits(seconds / Minute) + QStringLiteral(" min");
    if (seconds < Day)
        return ThreeDigits(seconds / Hour) + QStringLiteral(" h");
    if (seconds < Year)
        return ThreeDigits(seconds / Day) + QStringLiteral(" d");
    const double years = seconds / Year;
    if (years < 1e6)
        return ThreeDigits(years) + QStringLiteral(" y");
    if (years < 1e9)
        return ThreeDigits(years / 1e6) + QStringLiteral(" million y");
    return ThreeDigits(years / 1e9) + QStringLiteral(" billion y");
}

std::optional<ElementTexts> ComposeElementTexts(const ElementFacts &facts, Family family, int room)
{
    ElementTexts texts;
    texts.symbol = Storable(facts.symbol);
    texts.quickInfo = Storable(facts.name + QStringLiteral(", ") + FamilyName(family));
    texts.entries[0] = Storable(QString::number(facts.number) + QStringLiteral(" / ") + facts.name);
    texts.entries[1] = Storable(RelativeMass(facts));
    texts.entries[2] = Storable(MeltAndBoil(facts));
    texts.entries[3] = Storable(ShellsAndOrbitals(facts.configuration, facts.number));
    texts.entries[4] = QStringLiteral("n/a");  // the data set has no densities
    texts.entries[5] = Storable(Discoverers(facts));
    if (texts.entries[5].isEmpty())
        return std::nullopt;

    // No text is ever cut: the comment takes its longest form that leaves room for the
    // shortest isotope entry, and the isotopes take their longest form in what is left.
    QStringList isotopes = IsotopeForms(facts);
    for (QString &form : isotopes)
        form = Storable(form);
    const int rest = room - texts.bytes();
    for (const QString &comment : CommentForms(facts)) {
        if (Bytes(comment) + Bytes(isotopes.back()) > rest)
            continue;
        texts.entries[7] = comment;
        for (const QString &form : isotopes)
            if (Bytes(form) + Bytes(comment) <= rest) {
                texts.entries[6] = form;
                return texts;
            }
    }
    return std::nullopt;
}

}  // namespace fj
