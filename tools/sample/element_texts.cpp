#include "element_texts.h"

#include "cp1252.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

namespace fj {

namespace {

constexpr QChar Ellipsis(0x2026);  // one byte in code page 1252
constexpr int DiscovererRoom = 50;
constexpr int IsotopeShare = 40;  // most an isotope list takes from a long comment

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

QString Discoverers(const ElementFacts &facts)
{
    if (facts.ancient)
        return QStringLiteral("Known since antiquity");
    QStringList names = facts.discoverers;
    const bool others = names.removeAll(QStringLiteral("et al.")) > 0;
    QString who;
    if (names.size() == 1 && !others)
        who = names.first();
    else if (names.size() == 2 && !others)
        who = names.join(QStringLiteral(" & "));
    else if (!names.isEmpty())
        who = names.first() + QStringLiteral(" et al.");
    const QString year = facts.discoveryYear > 0 ? QString::number(facts.discoveryYear) : QString();
    const QString yearPart = year.isEmpty() ? QString() : QStringLiteral(", ") + year;
    if (who.isEmpty())
        return year.isEmpty() ? QStringLiteral("unknown") : QStringLiteral("Discovered ") + year;
    if (Bytes(Storable(who + yearPart)) > DiscovererRoom) {
        const QString more = names.size() > 1 || others ? QStringLiteral(" et al.") : QString();
        who = CutAtWord(Storable(names.first()), DiscovererRoom - Bytes(yearPart) - Bytes(more)) + more;
    }
    return who + yearPart;
}

QString IsotopeName(const ElementFacts &facts, int massNumber)
{
    return facts.symbol + u'-' + QString::number(massNumber);
}

// The natural isotopes, most abundant first, as many as fit; else the longest-lived.
QString Isotopes(const ElementFacts &facts, int room)
{
    std::vector<IsotopeFacts> natural;
    for (const IsotopeFacts &isotope : facts.isotopes)
        if (isotope.abundance)
            natural.push_back(isotope);
    std::stable_sort(natural.begin(), natural.end(),
                     [](const IsotopeFacts &a, const IsotopeFacts &b) { return *a.abundance > *b.abundance; });
    if (!natural.empty()) {
        QString text;
        for (std::size_t i = 0; i < natural.size(); ++i) {
            const QString item = IsotopeName(facts, natural[i].massNumber) + u' ' + Percent(*natural[i].abundance);
            const QString next = text.isEmpty() ? item : text + QStringLiteral(", ") + item;
            const bool last = i + 1 == natural.size();
            if (Bytes(next) + (last ? 0 : 3) > room)
                return text.isEmpty() ? CutAtWord(next, room) : text + QStringLiteral(", ") + Ellipsis;
            text = next;
        }
        return text;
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
        return QStringLiteral("not known");
    const QString name = IsotopeName(facts, chosen->massNumber);
    const QString label = mostStable ? QStringLiteral("most stable ") : QStringLiteral("longest-lived ");
    if (!chosen->halfLifeSeconds)
        return CutAtWord(label + name, room);
    const QString halfLife = HalfLifeText(*chosen->halfLifeSeconds);
    for (const QString &form : {label + name + QStringLiteral(", half-life ") + halfLife,
                                label + name + QStringLiteral(", ") + halfLife, name + QStringLiteral(", ") + halfLife})
        if (Bytes(form) <= room)
            return form;
    return CutAtWord(name, room);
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

QString CutAtWord(const QString &text, int room)
{
    if (Bytes(text) <= room)
        return text;
    if (room <= 1)
        return QString(Ellipsis);
    QString cut = text.left(room - 1);
    const qsizetype blank = cut.lastIndexOf(u' ');
    if (blank > 0)
        cut.truncate(blank);
    while (!cut.isEmpty() && QStringLiteral(" ,;:.-(").contains(cut.back()))
        cut.chop(1);
    return cut + Ellipsis;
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
    const int rest = room - texts.bytes();
    if (rest < 2)
        return std::nullopt;

    // Isotopes and comments share what is left: each gets what it needs when both fit;
    // else the isotopes get up to half (at most IsotopeShare) and the comment the rest.
    const QString comment = facts.nameOrigin.isEmpty() ? QStringLiteral("No notes.") : Storable(facts.nameOrigin);
    const int isotopeRoom = std::max(std::min(rest / 2, IsotopeShare), rest - Bytes(comment));
    texts.entries[6] = Storable(Isotopes(facts, isotopeRoom));
    texts.entries[7] = CutAtWord(comment, rest - Bytes(texts.entries[6]));
    if (texts.bytes() > room)
        return std::nullopt;
    return texts;
}

}  // namespace fj
