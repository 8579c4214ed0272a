#include "engine/graphics/line_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>

namespace pier {
namespace {

constexpr std::u32string_view kSentenceEnds = U"。！？.!?";

// What a Japanese phrase may end with, before one that begins with a hiragana: a particle, a mark or a space.
constexpr std::u32string_view kPhraseEnds = U"をにがはでとのもへやかねよ、。！？」』）!?) ";

bool is_hiragana(char32_t c) {
    return c >= 0x3041 && c <= 0x309F;
}

bool is_kanji(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == U'々';
}

// The dictionary cuts some verbs before their endings (見|つけま|しょう, 釣っ|ちゃった) and some words before a
// suffix (取引|先): a phrase begins neither with a hiragana, unless the one before ends with a particle, nor
// inside a run of kanji.
bool is_a_false_phrase_start(char32_t before, char32_t after) {
    return (is_hiragana(after) && kPhraseEnds.find(before) == kPhraseEnds.npos) ||
           (is_kanji(before) && is_kanji(after));
}

bool is_hangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}

// The phrase breaker keeps Japanese words whole; the strict one knows every place inside them where a line may end.
class Breakers {
public:
    Breakers() : phrases_(open("ja@lb=strict;lw=phrase")), characters_(open("ja@lb=strict")) {}

    icu::BreakIterator& phrases() { return *phrases_; }
    icu::BreakIterator& characters() { return *characters_; }

private:
    static std::unique_ptr<icu::BreakIterator> open(const char* locale) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> breaker(icu::BreakIterator::createLineInstance(locale, status));
        if (U_FAILURE(status)) throw std::runtime_error(std::string("no line breaker for ") + locale);
        return breaker;
    }

    std::unique_ptr<icu::BreakIterator> phrases_;
    std::unique_ptr<icu::BreakIterator> characters_;
};

Breakers& breakers() {
    static Breakers the_breakers;
    return the_breakers;
}

}  // namespace

std::vector<LineBreak> line_breaks(std::u32string_view characters) {
    std::vector<LineBreak> breaks(characters.size(), LineBreak::Never);
    icu::UnicodeString text;
    std::vector<std::size_t> character_at;  // of each 16-bit unit, and one past the end
    for (std::size_t i = 0; i < characters.size(); ++i) {
        text.append(static_cast<UChar32>(characters[i]));
        character_at.resize(static_cast<std::size_t>(text.length()), i);
    }
    character_at.push_back(characters.size());

    const auto mark = [&](icu::BreakIterator& breaker, LineBreak kind) {
        breaker.setText(text);
        for (std::int32_t unit = breaker.next(); unit != icu::BreakIterator::DONE; unit = breaker.next()) {
            const std::size_t i = character_at[static_cast<std::size_t>(unit)];
            if (i == 0 || i == characters.size() || breaks[i] != LineBreak::Never) continue;
            // Korean words run on from one syllable to the next, also beside a number or a Latin letter.
            const bool in_a_korean_word = characters[i - 1] != U' ' && characters[i] != U' ' &&
                                          (is_hangul(characters[i - 1]) || is_hangul(characters[i]));
            if (!in_a_korean_word) breaks[i] = kind;
        }
    };
    mark(breakers().phrases(), LineBreak::Between);
    for (std::size_t i = 1; i < characters.size(); ++i) {
        if (is_a_false_phrase_start(characters[i - 1], characters[i])) breaks[i] = LineBreak::Never;
    }
    mark(breakers().characters(), LineBreak::InsidePhrase);
    for (std::size_t i = 1; i < characters.size(); ++i) {
        std::size_t last = i - 1;
        while (last > 0 && characters[last] == U' ') --last;
        if (breaks[i] == LineBreak::Between && kSentenceEnds.find(characters[last]) != kSentenceEnds.npos) {
            breaks[i] = LineBreak::AfterSentence;
        }
    }
    return breaks;
}

}  // namespace pier
