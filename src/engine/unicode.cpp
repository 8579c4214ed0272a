/*
 * Converts between UTF-8 and whole characters. Measuring and trimming both decode first, so they
 * too pass over broken bytes.
 */
#include "engine/unicode.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace pier {

std::u32string decode_utf8(std::string_view text) {
    std::u32string characters;
    for (auto next = text.begin(); next != text.end();) {
        // Decodes the valid run up to the first broken place, skips one byte there and tries
        // again: 'a', 0xFF, 'b' gives "ab".
        const auto broken = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, broken, std::back_inserter(characters));
        next = broken == text.end() ? broken : broken + 1;
    }
    return characters;
}

std::string encode_utf8(std::u32string_view characters) {
    std::string text;
    // The unchecked call does not validate, so callers must pass only valid code points.
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

int utf16_length(std::string_view text) {
    int units = 0;
    // Characters above 0xFFFF take a surrogate pair in UTF-16.
    for (char32_t character : decode_utf8(text)) units += character > 0xFFFF ? 2 : 1;
    return units;
}

std::string trimmed(std::string_view text) {
    constexpr std::u32string_view kSpaces =
        U" \t\n\v\f\r\u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006"
        U"\u2007\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000";
    const std::u32string characters = decode_utf8(text);
    const std::size_t first = characters.find_first_not_of(kSpaces);
    // Empty text, or nothing but white space.
    if (first == std::u32string::npos) return {};
    return encode_utf8(characters.substr(first, characters.find_last_not_of(kSpaces) - first + 1));
}

}  // namespace pier
