// The fishing house and the construction window.
#include "core/text/text_tables.h"

namespace pier {

std::span<const TextRow> house_texts() {
    static constexpr TextRow kRows[] = {
        {"잠깐!!", "Hold on!!", "ちょっと待った!!"},
    };
    return kRows;
}

}  // namespace pier
