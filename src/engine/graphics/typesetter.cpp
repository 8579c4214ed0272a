#include "engine/graphics/typesetter.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <tuple>

#include "engine/defects.h"
#include "engine/graphics/line_breaks.h"
#include "engine/services/renderer.h"
#include "engine/services/services.h"
#include "engine/unicode.h"

namespace pier {
namespace {

// Where the baseline lies below the middle of a line, as a share of the font size.
constexpr float kBaselineDrop = 0.35f;
// How full a line that ends with a sentence must be, rather than carry on into the next one.
constexpr float kFullestForASentence = 0.5f;
constexpr char32_t kNoBreakSpace = U'\u00A0';

struct Line {
    std::size_t first;
    std::size_t end;
    float width;
};

struct Lines {
    std::vector<Line> lines;
    bool splits_a_word = false;
    bool leaves_an_orphan = false;  // a wrapped paragraph ends on a line of one character
};

std::optional<Color> parse_color(std::string_view name) {
    constexpr std::pair<std::string_view, Color> kNamed[] = {
        {"red", kRed}, {"white", kWhite}, {"black", kBlack}, {"yellow", Color::hex(0xffeb04)}};
    for (const auto& [known, color] : kNamed) {
        if (name == known) return color;
    }
    int rgb = 0;
    if (name.size() != 7 || name[0] != '#') return {};
    if (std::from_chars(name.data() + 1, name.data() + 7, rgb, 16).ptr != name.data() + 7) return {};
    return Color::hex(rgb);
}

// Where each line may begin, and whether it may begin inside a Japanese phrase.
struct Chances {
    std::vector<LineBreak> at;  // empty when no paragraph is wider than the box
    bool inside_phrases = false;

    bool allow(std::size_t i) const {
        return i < at.size() && (at[i] >= LineBreak::Between || (inside_phrases && at[i] == LineBreak::InsidePhrase));
    }
    bool ends_a_sentence(std::size_t i) const { return i < at.size() && at[i] == LineBreak::AfterSentence; }
};

// Finding the breaks takes a dictionary; a text that never wraps needs none.
Chances chances_to_break(const std::vector<Glyph>& glyphs, float room) {
    float width = 0, widest = 0;
    for (const Glyph& glyph : glyphs) {
        width = glyph.character == U'\n' ? 0 : width + glyph.advance;
        widest = std::max(widest, width);
    }
    if (room <= 0 || widest <= room) return {};
    std::u32string characters;
    for (const Glyph& glyph : glyphs) characters += glyph.character;
    return {line_breaks(characters)};
}

Lines break_lines(const std::vector<Glyph>& glyphs, const Chances& chances, float room, bool ends_sentences) {
    Lines broken;
    const auto end_line = [&](std::size_t first, std::size_t end) {
        while (end > first && glyphs[end - 1].character == U' ') --end;
        float width = 0;
        for (std::size_t i = first; i < end; ++i) width += glyphs[i].advance;
        broken.lines.push_back({first, end, width});
    };
    const auto end_paragraph = [&](std::size_t first, std::size_t end, bool wrapped) {
        end_line(first, end);
        const Line& last = broken.lines.back();
        broken.leaves_an_orphan |= wrapped && last.end - last.first == 1;
    };
    std::size_t first = 0;
    std::size_t last_chance = 0;
    std::size_t sentence_end = 0;
    float width = 0;
    float width_of_sentences = 0;
    bool wrapped = false;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t character = glyphs[i].character;
        if (i > first && chances.allow(i)) last_chance = i;
        if (i > first && chances.ends_a_sentence(i)) std::tie(sentence_end, width_of_sentences) = std::pair(i, width);
        width += glyphs[i].advance;
        if (character == U'\n') {
            end_paragraph(first, i, wrapped);
            first = i + 1;
            width = 0;
            wrapped = false;
        } else if (room > 0 && width > room && character != U' ' && i > first) {
            broken.splits_a_word |= last_chance <= first;
            const bool at_a_sentence =
                ends_sentences && sentence_end > first && width_of_sentences >= room * kFullestForASentence;
            const std::size_t next = at_a_sentence ? sentence_end : last_chance > first ? last_chance : i;
            end_line(first, next);
            first = next;
            i = next - 1;
            width = 0;
            wrapped = true;
        }
    }
    end_paragraph(first, glyphs.size(), wrapped);
    return broken;
}

// A line that can end with its sentence does, unless that leaves it less than half full or takes another line.
Lines break_lines(const std::vector<Glyph>& glyphs, const Chances& chances, float room) {
    Lines plain = break_lines(glyphs, chances, room, false);
    if (plain.lines.size() == 1) return plain;
    Lines by_sentences = break_lines(glyphs, chances, room, true);
    const bool no_worse =
        by_sentences.lines.size() <= plain.lines.size() && (!by_sentences.leaves_an_orphan || plain.leaves_an_orphan);
    return no_worse ? by_sentences : plain;
}

float height_of(const Lines& broken, const TextStyle& style, float size) {
    return size * (1 + style.line_height * static_cast<float>(broken.lines.size() - 1));
}

// The lower edge of something `extent` long, aligned from the low end of a `room` that is centred on 0.
float aligned(Align align, float extent, float room) {
    return align == Align::Start ? -room / 2 : align == Align::Centre ? -extent / 2 : room / 2 - extent;
}

// A character that no font has, typed by the player or not, shows as a question mark and is a defect: the fonts
// are meant to cover every letter that a player can type.
// A no-break space is measured and drawn as a space; only the line breaker tells them apart.
void measure(std::vector<Glyph>& glyphs) {
    for (Glyph& glyph : glyphs) {
        if (glyph.character == U'\n') continue;
        if (glyph.character == kNoBreakSpace) {
            glyph.advance = services.renderer->glyph_advance(U' ').value_or(0);
            continue;
        }
        if (!services.renderer->glyph_advance(glyph.character)) {
            report_defect(fmt::format("missing glyph U+{:04X}", std::uint32_t{glyph.character}));
            glyph.character = U'?';
        }
        glyph.advance = services.renderer->glyph_advance(glyph.character).value_or(0);
    }
}

}  // namespace

std::vector<Glyph> read_glyphs(std::string_view text, bool markup) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    std::vector<Glyph> glyphs;
    std::vector<std::optional<Color>> colors{std::nullopt};
    while (!text.empty()) {
        const std::size_t tag_end = text.find('>');
        const bool may_open = markup && text.starts_with(kOpen) && tag_end != text.npos;
        if (const auto color =
                may_open ? parse_color(text.substr(kOpen.size(), tag_end - kOpen.size())) : std::nullopt) {
            colors.push_back(color);
            text.remove_prefix(tag_end + 1);
        } else if (text.starts_with(kClose) && colors.size() > 1) {
            colors.pop_back();
            text.remove_prefix(kClose.size());
        } else {
            const std::string_view run = text.substr(0, text.find('<', 1));
            for (char32_t character : decode_utf8(run)) glyphs.push_back({character, colors.back()});
            text.remove_prefix(run.size());
        }
    }
    return glyphs;
}

Typeset typeset(std::string_view text, const TextStyle& style, Vec2 box) {
    Typeset set{read_glyphs(text, style.markup), style.size};
    measure(set.glyphs);

    const auto fits = [&](const Lines& broken, float size) {
        return !broken.splits_a_word && (box.y <= 0 || height_of(broken, style, size) <= box.y + 0.01f);
    };
    Chances chances = chances_to_break(set.glyphs, box.x / style.size);
    Lines broken;
    const auto shrink = [&] {
        for (set.size = style.size;; set.size = std::max(set.size - 1, style.smallest_size)) {
            broken = break_lines(set.glyphs, chances, box.x / set.size);
            set.fits = fits(broken, set.size);
            if (set.fits || set.size <= style.smallest_size) break;
        }
    };
    shrink();
    // A Japanese phrase that no line can hold, even at the smallest size, breaks where the strict rules allow.
    if (!set.fits && std::ranges::count(chances.at, LineBreak::InsidePhrase) > 0) {
        chances.inside_phrases = true;
        shrink();
    }
    // A last character alone on its line looks like a mistake: a slightly smaller size may take it back.
    constexpr float kMostShrinkForAnOrphan = 0.8f;
    const float smallest_without = std::max(style.smallest_size, set.size * kMostShrinkForAnOrphan);
    for (float size = set.size - 1; set.fits && broken.leaves_an_orphan && size >= smallest_without; --size) {
        Lines tried = break_lines(set.glyphs, chances, box.x / size);
        if (fits(tried, size) && !tried.leaves_an_orphan) {
            broken = std::move(tried);
            set.size = size;
        }
    }

    const float height = height_of(broken, style, set.size);
    const float top = -aligned(style.vertical, height, box.y);
    const float widest = std::ranges::max(broken.lines, {}, &Line::width).width * set.size;
    const float left = aligned(style.align, widest, box.x);
    set.bounds = {{left, top - height}, {left + widest, top}};

    float baseline = top - set.size * (0.5f + kBaselineDrop);
    for (const Line& line : broken.lines) {
        float x = aligned(style.align, line.width * set.size, box.x);
        for (std::size_t i = line.first; i < line.end; ++i) {
            set.glyphs[i].pen = {x, baseline};
            x += set.glyphs[i].advance * set.size;
        }
        baseline -= set.size * style.line_height;
    }
    for (Glyph& glyph : set.glyphs) {
        if (glyph.character == kNoBreakSpace) glyph.character = U' ';
    }
    return set;
}

}  // namespace pier
