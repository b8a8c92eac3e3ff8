/*
 * Keeps one table of functions, each returning a language's words, and uses a language's index in
 * it as its SampleLanguage value. Looking up words, finding a language by code and listing the
 * codes all read this table, so they agree on the numbering. The English words are defined here;
 * the others come from the functions that FJ_SAMPLE_LANGUAGES names.
 */
#include "sample_language.h"

#include "sample_languages.h"
#include "sample_table.h"

#include <iterator>

namespace fj {

// The words of each language but English, one file each (texts_de.cpp ...).
#define FJ_SAMPLE_WORDS_OF(code) const SampleWords &SampleWords_##code();
FJ_SAMPLE_LANGUAGES(FJ_SAMPLE_WORDS_OF)
#undef FJ_SAMPLE_WORDS_OF

namespace {

const SampleWords &EnglishWords()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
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

using Words = const SampleWords &(*)();

// English first, at SampleLanguage::English; the others in the order of their codes.
#define FJ_SAMPLE_WORDS(code) SampleWords_##code,
// Holds functions rather than words, so the table is a compile-time constant and does not depend
// on the order in which other files' statics are initialised.
constexpr Words Languages[] = {EnglishWords, FJ_SAMPLE_LANGUAGES(FJ_SAMPLE_WORDS)};
#undef FJ_SAMPLE_WORDS

}  // namespace

const SampleWords &WordsOf(SampleLanguage language)
{
    const auto index = std::size_t(language);
    // A negative value becomes a huge index in the cast, so it too falls back to English.
    return index < std::size(Languages) ? Languages[index]() : EnglishWords();
}

std::optional<SampleLanguage> SampleLanguageNamed(QStringView code)
{
    QString wanted = code.toString();
    // `pt-br` becomes `pt_br`, which then matches `pt_BR` because case is ignored.
    wanted.replace(u'-', u'_');
    for (std::size_t i = 0; i < std::size(Languages); ++i)
        if (wanted.compare(QStringView(Languages[i]().code), Qt::CaseInsensitive) == 0)
            return SampleLanguage(i);
    return std::nullopt;
}

QStringList SampleLanguageCodes()
{
    QStringList codes;
    // Starts at 1 to leave out English, so the code at position n of the list belongs to
    // SampleLanguage(n + 1).
    for (std::size_t i = 1; i < std::size(Languages); ++i)
        codes << QString::fromUtf16(Languages[i]().code);
    return codes;
}

}  // namespace fj
