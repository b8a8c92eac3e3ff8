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

QString Word(const char16_t *text) { return QString::fromUtf16(text); }

// A number as the language writes it: "55.845" or "55,845".
QString Decimal(QString number, const SampleWords &words)
{
    if (words.decimalComma)
        number.replace(u'.', u',');
    return number;
}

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

QString ThreeDigits(double value, const SampleWords &words)
{
    if (value >= 100)
        return QString::number(std::llround(value));
    return Decimal(QString::number(value, 'g', 3), words);
}

QString Percent(double value, const SampleWords &words)
{
    if (value >= 99.995)
        return QStringLiteral("100%");
    if (value >= 99)
        return Decimal(QString::number(value, 'f', 2), words) + u'%';
    if (value >= 1)
        return Decimal(QString::number(value, 'f', 1), words) + u'%';
    const int digits = int(std::ceil(-std::log10(value))) + 1;
    return Decimal(QString::number(value, 'f', std::min(digits, 8)), words) + u'%';
}

QString MeltAndBoil(const ElementFacts &facts, const SampleWords &words)
{
    if (facts.meltKelvin.isEmpty() && facts.boilKelvin.isEmpty())
        return Word(words.unknown);
    const auto kelvin = [&](const QString &t) {
        return t.isEmpty() ? QStringLiteral("?") : Decimal(t, words) + QStringLiteral(" K");
    };
    return kelvin(facts.meltKelvin) + QStringLiteral(" / ") + kelvin(facts.boilKelvin);
}

QString RelativeMass(const ElementFacts &facts, const SampleWords &words)
{
    // A whole number is the mass number of the longest-lived isotope: bracketed, as usual.
    return facts.mass.contains(u'.') ? Decimal(facts.mass, words) : u'[' + facts.mass + u']';
}

QString HalfLifeTextIn(double seconds, const SampleWords &words)
{
    constexpr double Minute = 60, Hour = 3600, Day = 86400, Year = 365.25 * Day;
    const auto in = [&](double value, const char16_t *unit) { return ThreeDigits(value, words) + u' ' + Word(unit); };
    if (seconds < 1e-3)
        return in(seconds * 1e6, u"\u00B5s");
    if (seconds < 1)
        return in(seconds * 1e3, u"ms");
    if (seconds < Minute)
        return in(seconds, u"s");
    if (seconds < Hour)
        return in(seconds / Minute, u"min");
    if (seconds < Day)
        return in(seconds / Hour, u"h");
    if (seconds < Year)
        return in(seconds / Day, words.day);
    const double years = seconds / Year;
    if (years < 1e6)
        return in(years, words.year);
    if (years < 1e9)
        return in(years / 1e6, words.millionYears);
    return in(years / 1e9, words.billionYears);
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
QString Discoverers(const ElementFacts &facts, const SampleWords &words)
{
    if (facts.ancient)
        return Word(words.antiquity);
    QStringList names = facts.discoverers;
    const bool others = names.removeAll(QStringLiteral("et al.")) > 0;
    const QString year = facts.discoveryYear > 0 ? QString::number(facts.discoveryYear) : QString();
    const QString yearPart = year.isEmpty() ? QString() : QStringLiteral(", ") + year;
    if (names.isEmpty())
        return year.isEmpty() ? Word(words.unknown) : Word(words.discovered).arg(year);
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
QStringList IsotopeForms(const ElementFacts &facts, const SampleWords &words)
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
            items << IsotopeName(facts, isotope.massNumber) + u' ' + Percent(*isotope.abundance, words);
        QStringList forms;
        for (qsizetype shown = items.size(); shown >= 1; --shown) {
            const qsizetype rest = items.size() - shown;
            forms << items.first(shown).join(Word(words.listSeparator))
                         + (rest == 0   ? QString()
                            : rest == 1 ? Word(words.oneMore)
                                        : Word(words.more).arg(rest));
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
        return {Word(words.notKnown)};
    const QString name = IsotopeName(facts, chosen->massNumber);
    const QString labelled = Word(mostStable ? words.mostStable : words.longestLived).arg(name);
    if (!chosen->halfLifeSeconds)
        return {labelled, name};
    const QString halfLife = HalfLifeTextIn(*chosen->halfLifeSeconds, words);
    const QString halfLifeWord = Word(words.halfLife);
    return {labelled + halfLifeWord + halfLife, labelled + QStringLiteral(", ") + halfLife,
            name + halfLifeWord + halfLife, name + QStringLiteral(", ") + halfLife, name};
}

// Every form of the comment, longest first: a text written for the table, or the data
// set's note on the name, whole, then its leading sentences, fewer and fewer.
QStringList CommentForms(const ElementFacts &facts, const SampleWords &words)
{
    if (words.elements) {
        const char16_t *note = words.elements[facts.number - 1].note;
        return {Word(note && *note ? note : words.noNotes)};
    }
    if (const QString written = WrittenComment(facts.number); !written.isEmpty())
        return {written};
    if (facts.nameOrigin.isEmpty())
        return {Word(words.noNotes)};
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

QString ShellsAndOrbitals(const QString &configuration, int atomicNumber, SampleLanguage language)
{
    if (configuration.isEmpty())
        return Word(WordsOf(language).unknown);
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

QString HalfLifeText(double seconds, SampleLanguage language)
{
    return HalfLifeTextIn(seconds, WordsOf(language));
}

std::optional<ElementTexts> ComposeElementTexts(const ElementFacts &facts, Family family, int room,
                                                SampleLanguage language)
{
    const SampleWords &words = WordsOf(language);
    if (words.elements && (facts.number < 1 || facts.number > ElementCountKnown))
        return std::nullopt;
    const QString name = words.elements ? Word(words.elements[facts.number - 1].name) : facts.name;
    ElementTexts texts;
    texts.symbol = Storable(facts.symbol);
    texts.quickInfo = Storable(name + QStringLiteral(", ") + Word(words.families[std::size_t(family)]));
    texts.entries[0] = Storable(QString::number(facts.number) + QStringLiteral(" / ") + name);
    texts.entries[1] = Storable(RelativeMass(facts, words));
    texts.entries[2] = Storable(MeltAndBoil(facts, words));
    texts.entries[3] = Storable(ShellsAndOrbitals(facts.configuration, facts.number, language));
    // Three significant digits, as school tables give it, or two where the record has
    // no room for three.
    QStringList densities;
    if (facts.density.isEmpty())
        densities << Word(words.notAvailable);
    else
        for (const int digits : {3, 2})
            densities << Decimal(QString::number(facts.density.toDouble(), 'g', digits), words);
    densities.removeDuplicates();
    texts.entries[5] = Storable(Discoverers(facts, words));
    if (texts.entries[5].isEmpty())
        return std::nullopt;

    // No text is ever cut: the comment takes its longest form that leaves room for the
    // shortest isotope entry, and the isotopes take their longest form in what is left.
    QStringList isotopes = IsotopeForms(facts, words);
    for (QString &form : isotopes)
        form = Storable(form);
    for (const QString &density : densities) {
        texts.entries[4] = density;
        texts.entries[6].clear();
        texts.entries[7].clear();
        const int rest = room - texts.bytes();
        for (const QString &comment : CommentForms(facts, words)) {
            if (Bytes(comment) + Bytes(isotopes.back()) > rest)
                continue;
            texts.entries[7] = comment;
            for (const QString &form : isotopes)
                if (Bytes(form) + Bytes(comment) <= rest) {
                    texts.entries[6] = form;
                    return texts;
                }
        }
    }
    return std::nullopt;
}

}  // namespace fj
