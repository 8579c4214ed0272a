// UTF-8 text as characters.
#pragma once

#include <string>
#include <string_view>

namespace pier {

// Bytes that are no UTF-8 are dropped.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view characters);

// The length in 16-bit units, which is how the game's limits count.
int utf16_length(std::string_view text);

// Without the white space at both ends, the ideographic kind included.
std::string trimmed(std::string_view text);

}  // namespace pier
