// The tutorial, the goal banner, the small missions and the achievements.
#include "core/text/text_tables.h"

namespace pier {

std::span<const TextRow> story_texts() {
    static constexpr TextRow kRows[] = {
        {"영입 완료", "Recruited!", "スカウト完了"},
    };
    return kRows;
}

}  // namespace pier
