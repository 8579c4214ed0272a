/*
 * Keeps a label's text and style, and draws its glyphs one by one. The layout is cached with the
 * box it was made for: set_text and set_font_size drop it, a resized object no longer matches it,
 * and the next typeset() call works it out again. Drawing asks typeset() first, then paints the
 * outlines beneath the letters.
 */
#include "engine/graphics/text.h"

#include <fmt/core.h>

#include "engine/defects.h"
#include "engine/services/renderer.h"
#include "engine/unicode.h"

namespace pier {

Text::Text(std::string_view text, const TextStyle& style) : text_(text), style_(style) {
    color = style.color;
}

void Text::set_text(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    typeset_box_.reset();
}

std::string Text::plain_text() const {
    std::u32string characters;
    for (const Glyph& glyph : read_glyphs(text_, style_.markup)) characters += glyph.character;
    return encode_utf8(characters);
}

void Text::set_font_size(float size) {
    if (std::exchange(style_.size, size) != size) typeset_box_.reset();
}

const Typeset& Text::typeset() {
    const Vec2 box = object().size();
    if (typeset_box_ == box) return typeset_;
    typeset_box_ = box;
    typeset_ = pier::typeset(text_, style_, box);
    // Reached only when the layout is worked out afresh, so a text that stays too big is not
    // reported at each draw.
    if (!typeset_.fits && !text_.empty()) {
        report_defect(fmt::format("text does not fit its {:.0f} x {:.0f} box: {}", box.x, box.y, plain_text()));
    }
    return typeset_;
}

void Text::draw(const Brush& brush) {
    const Typeset& set = typeset();
    // Wider than the bounds by half the font size on each side, to leave room for strokes that
    // reach past them.
    const Rect reach = Rect::centred(set.bounds.size() + set.size, set.bounds.centre());
    if (!brush.to_screen.bounds_of(reach).overlaps(brush.clip)) return;

    const float alpha = color.a * brush.alpha;
    const auto draw_all = [&](float outline, auto color_of) {
        int count = 0;
        for (const Glyph& glyph : set.glyphs) {
            // Spaces and line breaks use up shown_characters too, as they are counted before they
            // are skipped.
            if (++count > shown_characters) break;
            if (glyph.character == U' ' || glyph.character == U'\n') continue;
            brush.renderer.draw_glyph(glyph.character, set.size, outline, glyph.pen, brush.to_screen, color_of(glyph));
        }
    };
    // The outline fades first, or it would show through the letters and muddy them.
    const float outline_alpha = alpha * alpha * alpha;
    // Inside an outline the plain strokes would look starved.
    const float weight = style_.outline > 0 ? set.size * 0.012f : 0;
    // A separate pass before the letters, so that no outline covers a neighbouring letter.
    if (style_.outline > 0)
        draw_all(style_.outline + weight, [&](const Glyph&) { return style_.outline_color.faded(outline_alpha); });
    draw_all(weight, [&](const Glyph& glyph) { return glyph.color.value_or(color).with_alpha(alpha); });
}

}  // namespace pier
