/*
 * Joins the topic tables and the dialogue lines into one list, which is built on the first call of
 * all_text_rows and kept from then on. A new topic function has to be named in gather_rows, or its
 * keys stay unknown.
 */
#include "core/text/text_tables.h"

#include <string_view>
#include <unordered_set>

#include "ui/story/dialogue_scripts.h"

namespace pier {
namespace {

std::vector<TextRow> gather_rows() {
    std::vector<TextRow> rows;
    for (const auto topic :
         {common_texts(), hud_texts(), fishing_texts(), crew_texts(), gear_texts(), boss_texts(), story_texts(),
          house_texts(), factory_texts(), facilities_texts(), bonus_texts(), save_texts()}) {
        rows.insert(rows.end(), topic.begin(), topic.end());
    }
    // A short line may be spoken in several dialogues.
    std::unordered_set<std::string_view> spoken;
    for (const Dialogue& dialogue : all_dialogues()) {
        for (const DialogueLine& line : dialogue.lines) {
            // Compares dialogue lines only with each other; a line that repeats a topic row is
            // still added.
            if (spoken.insert(line.korean).second) rows.push_back({line.korean, line.english, line.japanese});
        }
    }
    return rows;
}

}  // namespace

const std::vector<TextRow>& all_text_rows() {
    static const std::vector<TextRow> rows = gather_rows();
    return rows;
}

}  // namespace pier
