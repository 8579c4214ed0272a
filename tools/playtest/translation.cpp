/*
 * Filters what visible_texts() reports down to the entries with at least one Hangul character,
 * keeping screen duplicates.
 */
#include "playtest/translation.h"

#include <algorithm>

#include "core/game_var.h"
#include "engine/unicode.h"
#include "playtest/sight.h"

namespace pier {
namespace {

// Entries must equal the whole visible text, spelling included, with colour tags gone and line
// breaks turned into spaces.
constexpr std::string_view kAlwaysKorean[] = {
    // The language's own name in the settings.
    "한국어",
    // The exit dialog.
    "낚시를 멈추겠습니까?",
    "그만 할래요",
    "게속 할래요",
    // The encyclopedia's second tab.
    "희귀어",
    // Toasts.
    "서버 실패",
    "장착 되었습니다",
    "공장 완성도 100% 후에 엔딩을 볼수 있습니다!",
    "첫번째 엔딩을 먼저 보고 오세요",
};

bool is_hangul(char32_t character) {
    const bool is_syllable = character >= 0xac00 && character <= 0xd7a3;
    const bool is_letter = character >= 0x3131 && character <= 0x318e;
    return is_syllable || is_letter;
}

}  // namespace

std::vector<std::string> untranslated_texts() {
    std::vector<std::string> texts;
    // Returning here also skips the box-fit check that visible_texts() makes as it looks.
    if (GameVar.lan == "Korean") return texts;
    for (const auto& [area, content] : visible_texts()) {
        if (std::ranges::count(kAlwaysKorean, content) == 0 && std::ranges::any_of(decode_utf8(content), is_hangul)) {
            texts.push_back(content);
        }
    }
    return texts;
}

}  // namespace pier
