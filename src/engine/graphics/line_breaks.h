// Where a line of text may end: between words, and in Japanese between phrases.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pier {

enum class LineBreak : std::uint8_t {
    Never,
    InsidePhrase,   // Japanese, between two characters of one phrase: only when a phrase is longer than the line
    Between,        // after the spaces between words, or between two Japanese phrases
    AfterSentence,  // a Between that follows a full stop, an exclamation or a question mark
};

// Entry i says whether a line may begin at character i; entry 0 is Never. Korean and English break only after
// spaces (and after a hyphen or a slash), Japanese between phrases. No break ever puts a closing mark, a small kana
// or a long vowel mark at the start of a line, or an opening mark at its end.
std::vector<LineBreak> line_breaks(std::u32string_view characters);

}  // namespace pier
