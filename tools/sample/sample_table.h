#pragma once

// The sample table that ships beside the viewer as DEFAULT.FJD: the 118 elements in
// the standard layout (see periodic_layout.h), each with its symbol, a quick-info
// line of name and family, family colours and the eight entries filled from the
// element data set, every record within the file's 185 bytes of text; the 18 group
// numbers in the strip above; every other cell hidden.

#include "element_data.h"
#include "element_document.h"
#include "sample_language.h"

#include <QString>

#include <optional>

namespace fj {

inline constexpr char16_t SampleAuthor[] = u"Forjeta sample, data: Blue Obelisk";
inline constexpr char16_t SampleDate[] = u"16 December 2026";

// Where the Debian package bodr puts the data set.
inline constexpr char16_t DefaultBodrFolder[] = u"/usr/share/bodr";

// The table built from the facts, its texts in the language. Nothing, with *error
// naming the element, when an element's texts cannot be made to fit (which a data set
// that is far off could cause).
std::optional<ElementDocument> BuildSampleTable(const ElementTable &elements, QString *error = nullptr,
                                                SampleLanguage language = SampleLanguage::English);

// Reads elements.xml and isotopes.xml from the folder, and the densities from their
// list where one is named (ReadDensities; without it every density is "n/a"), and
// builds the table.
std::optional<ElementDocument> MakeSampleTable(const QString &bodrFolder, QString *error = nullptr,
                                               SampleLanguage language = SampleLanguage::English,
                                               const QString &densities = QString());

}  // namespace fj
