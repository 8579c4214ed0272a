// A text label, in the world or on the screen.
#pragma once

#include <limits>
#include <string>

#include "engine/graphics/graphic.h"
#include "engine/graphics/typesetter.h"

namespace pier {

// Wraps and shrinks to fit its object's rectangle; on an object without a size it runs as far as it needs.
class Text : public Graphic {
public:
    explicit Text(std::string_view text = {}, const TextStyle& style = {});

    const std::string& text() const { return text_; }
    void set_text(std::string_view text);
    // As it reads: without colour tags.
    std::string plain_text() const;

    const TextStyle& style() const { return style_; }
    void set_font_size(float size);

    // Shows only the first characters, where they will stand in the whole text: for typing a line out.
    int shown_characters = std::numeric_limits<int>::max();

    // Worked out when first needed after a change. A text that does not fit is reported as a defect.
    const Typeset& typeset();

    void draw(const Brush& brush) override;

private:
    std::string text_;
    TextStyle style_;
    Typeset typeset_;
    std::optional<Vec2> typeset_box_;
};

}  // namespace pier
