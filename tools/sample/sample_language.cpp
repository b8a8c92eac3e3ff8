/*
 * Holds the English words and finds the words of a language by enum value or by code. Languages()
 * pairs each enum value with the function that returns its words, and the public functions all
 * walk that one table, so a new row there serves lookup, code parsing and the list of codes
 * together. WordsOf falls back on English, while SampleLanguageCodes leaves English out.
 */
#include "sample_language.h"

#include "sample_table.h"

namespace fj {

namespace {

const SampleWords &EnglishWords()
{
    // Static, so the reference handed out stays valid after the call. The designated initialisers
    // must keep the order of the fields in SampleWords. Leaving out elements keeps it null, which
    // tells the composing code to take names and notes from the data set.
    static const SampleWords words{
        .code = u"en",
        .decimalComma = false,
        .author = SampleAuthor,
        .date = SampleDate,
        .unknown = u"unknown",
        .notKnown = u"not known",
        .notAvailable = u"n/a",
        .antiquity = u"Known since antiquity",
        .discovered = u"Discovered %1",
        .noNotes = u"No notes.",
        .listSeparator = u", ",
        .more = u" and %1 more",
        .oneMore = u" and 1 more",
        .mostStable = u"most stable %1",
        .longestLived = u"longest-lived %1",
        .halfLife = u", half-life ",
        .day = u"d",
        .year = u"y",
        .millionYears = u"million y",
        .billionYears = u"billion y",
        .families = {u"alkali metal", u"alkaline earth metal", u"transition metal", u"post-transition metal",
                     u"metalloid", u"nonmetal", u"halogen", u"noble gas", u"lanthanide", u"actinide"},
        .group = u"Group %1, %2",
        .groups = {u"alkali metals", u"alkaline earths", u"scandium group", u"titanium group", u"vanadium group",
                   u"chromium group", u"manganese group", u"iron group", u"cobalt group", u"nickel group",
                   u"copper group", u"zinc group", u"boron group", u"carbon group", u"pnictogens",
                   u"chalcogens", u"halogens", u"noble gases"},
        .lanthanides = u"Lanthanides 57-71, below",
        .lanthanidesRow = u"Lanthanides 57-71",
        .actinides = u"Actinides 89-103, below",
        .actinidesRow = u"Actinides 89-103",
    };
    return words;
}

struct Language {
    SampleLanguage language;
    // A function and not the words themselves, so setting up the table of languages calls none of
    // them.
    const SampleWords &(*words)();
};

// The size must grow with the rows: a seventh row does not compile with 6, and a size larger than
// the rows would leave null function pointers for the loops below to call. Row order is also the
// order of SampleLanguageCodes.
const std::array<Language, 6> &Languages()
{
    static const std::array<Language, 6> languages{{
        {SampleLanguage::English, EnglishWords},
        {SampleLanguage::German, GermanWords},
        {SampleLanguage::French, FrenchWords},
        {SampleLanguage::Spanish, SpanishWords},
        {SampleLanguage::Italian, ItalianWords},
        {SampleLanguage::BrazilianPortuguese, BrazilianPortugueseWords},
    }};
    return languages;
}

}  // namespace

const SampleWords &WordsOf(SampleLanguage language)
{
    for (const Language &known : Languages())
        if (known.language == language)
            return known.words();
    // Reached only for a value without a row, so the caller gets usable words in any case.
    return EnglishWords();
}

std::optional<SampleLanguage> SampleLanguageNamed(QStringView code)
{
    QString wanted = code.toString();
    // Only the wanted text is changed, so a code in the words must itself be written with an
    // underscore to be found: "PT-br" becomes "PT_br" and matches "pt_BR".
    wanted.replace(u'-', u'_');
    for (const Language &known : Languages())
        if (wanted.compare(QStringView(known.words().code), Qt::CaseInsensitive) == 0)
            return known.language;
    return std::nullopt;
}

QStringList SampleLanguageCodes()
{
    QStringList codes;
    for (const Language &known : Languages())
        if (known.language != SampleLanguage::English)
            codes << QString::fromUtf16(known.words().code);
    return codes;
}

}  // namespace fj
