#pragma once

// The texts of one element's record in the sample table: symbol, quick info and the
// eight entries, composed from the data set so that together they fit the record's
// text room. Where the data is long a shorter text is chosen (fewer names, fewer
// isotopes with a count of the rest, fewer whole sentences, or a note written for the
// table); no text is ever cut off.
// Every entry is non-empty, so the editor never fills one with its placeholder.
// Every character is one that code page 1252 holds.

#include "element_data.h"
#include "periodic_layout.h"
#include "sample_language.h"

#include <QString>

#include <array>
#include <optional>

namespace fj {

struct ElementTexts {
    QString symbol;
    QString quickInfo;
    std::array<QString, 8> entries;

    int bytes() const;  // code page 1252 bytes of all ten texts
};

// Nothing when even the shortest form exceeds `room` bytes. In a language other than
// English the name and the note are the language's own, and the data set's are unused.
std::optional<ElementTexts> ComposeElementTexts(const ElementFacts &facts, Family family, int room,
                                                SampleLanguage language = SampleLanguage::English);

// The text with each character that code page 1252 cannot hold replaced: by its
// letter without accents when it has one there, else by '?'.
QString Storable(const QString &text);

// "2-8-14-2 / [Ar] 3d6 4s2"; the configuration alone when its electrons do not add
// up to the atomic number; "unknown" (in the language) when there is none.
QString ShellsAndOrbitals(const QString &configuration, int atomicNumber,
                          SampleLanguage language = SampleLanguage::English);

// Half-life in words: "12.3 y", "4.21 million y", "0.69 ms"; in German "12,3 a".
QString HalfLifeText(double seconds, SampleLanguage language = SampleLanguage::English);

}  // namespace fj
