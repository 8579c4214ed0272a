/*
 * Looks pictures up by name through the renderer service and draws them, whole or in pieces.
 * Sprite::draw shows the whole frame at its own size, and Light::draw goes through it with a
 * dimmer brush. Image::draw chooses by mode how to fill the object's rectangle, and its pieces go
 * through draw_piece, which trims them to that rectangle and to fill. sprite_ is null when there
 * is no picture: the draws test it first, and Image's private helpers rely on that test.
 */
#include "engine/graphics/sprite.h"

#include <algorithm>

#include "engine/defects.h"
#include "engine/services/renderer.h"
#include "engine/services/services.h"

namespace pier {

void Sprite::set_sprite(std::string_view name) {
    if (name == sprite_name()) return;
    sprite_ = name.empty() ? nullptr : services.renderer->find_sprite(name);
    if (!sprite_ && !name.empty()) report_defect("missing sprite " + std::string(name));
}

std::string_view Sprite::sprite_name() const {
    return sprite_ ? sprite_->name : std::string_view{};
}

Rect Sprite::frame() const {
    return sprite_ ? sprite_->frame : Rect{};
}

void Sprite::draw(const Brush& brush) {
    if (!sprite_ || !brush.to_screen.bounds_of(sprite_->frame).overlaps(brush.clip)) return;
    brush.renderer.draw_sprite(*sprite_, sprite_->frame, sprite_->frame, brush.to_screen, color.faded(brush.alpha));
}

void Image::draw(const Brush& brush) {
    const Rect area = object().rect();
    if (!sprite_ || area.is_empty() || !brush.to_screen.bounds_of(area).overlaps(brush.clip)) return;
    if (mode == Mode::Stretch) return draw_sliced(brush, area);
    if (mode == Mode::Tile) return draw_tiled(brush, area);
    // The smaller ratio lets both sides fit: a 100 x 50 frame in a 200 x 200 area has ratios 2 and
    // 4, and is drawn at 200 x 100.
    const Vec2 ratio = area.size() / frame().size();
    draw_piece(brush, frame(), Rect::centred(frame().size() * std::min(ratio.x, ratio.y)));
}

// Draws as much of one piece as lies within the object's rectangle and its fill.
void Image::draw_piece(const Brush& brush, Rect part, Rect area) const {
    Rect shown = object().rect();
    shown.max.x = mix(shown.min.x, shown.max.x, fill);
    shown = area.clipped(shown);
    if (shown.is_empty() || !brush.to_screen.bounds_of(shown).overlaps(brush.clip)) return;
    // The picture is cut in step with the area: a part from 0 to 10 over an area from 0 to 100,
    // shown only up to 50, ends at 10 + (50 - 100) * 0.1 = 5.
    const Vec2 ratio = part.size() / area.size();
    part = {part.min + (shown.min - area.min) * ratio, part.max + (shown.max - area.max) * ratio};
    brush.renderer.draw_sprite(*sprite_, part, shown, brush.to_screen, color.faded(brush.alpha));
}

void Image::draw_sliced(const Brush& brush, const Rect& area) const {
    const Rect whole = frame();
    const Vec2 low{sprite_->borders.left, sprite_->borders.bottom};
    const Vec2 high{sprite_->borders.right, sprite_->borders.top};
    // Borders that do not fit shrink together, so that round corners stay round.
    float shrink = 1;
    for (int axis : {0, 1}) {
        // Borders of 30 and 30 across a width of 40 give 2/3, which then holds for both axes.
        if (low[axis] + high[axis] > 0) shrink = std::min(shrink, area.size()[axis] / (low[axis] + high[axis]));
    }
    const Vec2 from[] = {whole.min, whole.min + low, whole.max - high, whole.max};
    const Vec2 to[] = {area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            draw_piece(brush, {{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}},
                       {{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}});
        }
    }
}

void Image::draw_tiled(const Brush& brush, const Rect& area) const {
    const float width = frame().size().x;
    // Starts at or less than one tile before the left edge, so that no gap opens there: width 50
    // and shift 20 give -30, then 20.
    const float first = area.min.x + tile_shift - width * std::ceil(tile_shift / width);
    for (float left = first; left < area.max.x; left += width) {
        draw_piece(brush, frame(), {{left, area.min.y}, {left + width, area.max.y}});
    }
}

void Light::draw(const Brush& brush) {
    Brush dimmed = brush;
    dimmed.alpha *= clamp01(intensity);
    Sprite::draw(dimmed);
}

}  // namespace pier
