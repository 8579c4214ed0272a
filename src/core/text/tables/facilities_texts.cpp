// Facilities, abilities, the laboratory and the place moves.
#include "core/text/text_tables.h"

namespace pier {

std::span<const TextRow> facilities_texts() {
    static constexpr TextRow kRows[] = {
        {"장소이동", "Relocation", "場所移動"},
    };
    return kRows;
}

}  // namespace pier
