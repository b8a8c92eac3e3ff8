/*
 * Resets a whole table in place by assigning freshly constructed records and header.
 */
#include "element_document.h"

namespace fj {

void ResetDocument(ElementDocument &document)
{
    for (ElementRecord &record : document.records)
        record = ElementRecord{};
    document.header = FileHeaderRecord{};
}

}  // namespace fj
