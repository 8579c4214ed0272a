// The three language tables, written as rows so that no key can lack a translation. One file a topic, in tables/.
#pragma once

#include <span>
#include <vector>

namespace pier {

struct TextRow {
    const char* korean;  // the key; no two rows may share one
    const char* english;
    const char* japanese;
    const char* korean_as_shown = nullptr;  // where it differs from the key
};

std::span<const TextRow> common_texts();
std::span<const TextRow> hud_texts();
std::span<const TextRow> fishing_texts();
std::span<const TextRow> crew_texts();
std::span<const TextRow> gear_texts();
std::span<const TextRow> boss_texts();
std::span<const TextRow> story_texts();
std::span<const TextRow> house_texts();
std::span<const TextRow> factory_texts();
std::span<const TextRow> facilities_texts();
std::span<const TextRow> bonus_texts();
std::span<const TextRow> save_texts();

// The rows of every topic, and the lines of the dialogues.
const std::vector<TextRow>& all_text_rows();

}  // namespace pier
