#pragma once

// The languages the sample table is written in, and every word of it that is not a
// name, a number or a symbol. English takes the element names and notes from the data
// set; every other language brings its own: the standard names as taught in its
// schools, and a short note on each name. Every text is one that code page 1252 holds.
//
// The languages besides English are those with a catalogue in translations/, in the
// order of their codes; each has a file texts_xx.cpp with its words (see texts_de.cpp),
// whose function SampleWords_xx() the build lists for Languages() of
// sample_language.cpp, and the build makes and installs DEFAULT.xx.FJD.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace fj {

// English, and after it each other language by its place in SampleLanguageCodes():
// SampleLanguage(1) is the first of them. SampleLanguageNamed() gives them by code.
enum class SampleLanguage { English };

// One element in a language: its name and a short note on the name.
struct ElementWords {
    const char16_t *name;
    const char16_t *note;
};

struct SampleWords {
    const char16_t *code;          // "de"; "en" for English
    bool decimalComma = false;     // "55,845" rather than "55.845"
    const char16_t *author;        // the header's maker and date
    const char16_t *date;
    const char16_t *unknown;       // melting point, shells or discoverer not in the data
    const char16_t *notKnown;      // no isotope known
    const char16_t *notAvailable;  // the density entry, which the data set lacks
    const char16_t *antiquity;     // "Known since antiquity"
    const char16_t *discovered;    // "Discovered %1": the year alone
    const char16_t *noNotes;       // an element without a note
    const char16_t *listSeparator; // between isotopes
    const char16_t *more;          // " and %1 more" isotopes
    const char16_t *oneMore;       // " and 1 more"
    const char16_t *mostStable;    // "most stable %1": the isotope's name
    const char16_t *longestLived;  // "longest-lived %1"
    const char16_t *halfLife;      // ", half-life " before the time
    const char16_t *day;           // units of half-lives
    const char16_t *year;
    const char16_t *millionYears;
    const char16_t *billionYears;
    std::array<const char16_t *, 10> families;  // in the order of enum Family
    const char16_t *group;                      // "Group %1, %2": number and name
    std::array<const char16_t *, 18> groups;    // group 1 first
    // The markers in group 3 and at the start of the f-block rows.
    const char16_t *lanthanides, *lanthanidesRow, *actinides, *actinidesRow;
    // Elements 1..118 at 0..117; null for English, whose names are the data set's.
    const ElementWords *elements = nullptr;
};

const SampleWords &WordsOf(SampleLanguage language);

// "en", "de", "pt_BR" and the others, as the option --language takes them: case
// does not matter, and "pt-BR" is "pt_BR". Nothing for any other text.
std::optional<SampleLanguage> SampleLanguageNamed(QStringView code);

// The codes of every language but English ("de", "es", ...), in the order of their
// SampleLanguage values.
QStringList SampleLanguageCodes();

}  // namespace fj
