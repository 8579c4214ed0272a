/*
 * Builds an icon for flights, a showcase plate and a centred pair of icon and text. The plate and
 * the pair stay in motion through callbacks that hold references to objects made in the same call,
 * so those objects have to live as long as the callbacks run.
 */
#include "scene/kit/rewards.h"

#include "engine/animator.h"
#include "engine/graphics/particles.h"
#include "scene/game_scene.h"

namespace pier {

Template flying_icon(const char* sprite) {
    // Keeps the pointer, not a copy of the text, so `sprite` must outlive the template, as a
    // literal does.
    return {sprite, [sprite](Object& icon) {
                icon.order = kFlightOrder;
                icon.add<Sprite>(sprite);
            }};
}

Image& add_showcase(Object& parent, std::string_view sprite, Vec2 size) {
    Object& plate = add_column(parent, size, {.padding = 5});
    wear_skin(plate, "ui_tile", Color::hex(0xa8e4ff));
    Object& view = add_column(plate, kFillBoth, {.padding = 10});
    view.clips = true;
    Object& rays = add_sprite(view, "ui_rays").object().pin(kCentre);
    rays.scale = Vec2{1.4f};
    rays.add<Motion>([&rays](float seconds) { rays.rotation = seconds * 20; });
    Image& picture = add_picture(view, sprite, kFillBoth);
    view.add_child("twinkles")
        .pin(kCentre)
        .add<Particles>(
            "ui_sparkle",
            ParticleRecipe{.count = 5, .loops = true, .life = 1.2f, .area = {220, 120}, .speed = {4, 14}, .spin = 90});
    return picture;
}

Sum add_sum(Object& parent, std::string_view icon, Vec2 size, const TextStyle& style) {
    Text& text = add_amount(parent, icon, size, style);
    Image& picture = *text.object().parent()->get_below<Image>();
    // The text may change at any time, so the icon is placed anew from the text's measured left
    // edge. If that edge is 30 left of the label's middle and the icon is 26 wide, the icon's
    // middle goes 30 + 13 + 5 = 48 to the left.
    picture.object().add<Motion>([&text, &holder = picture.object()](float) {
        holder.position.x = text.object().position.x + text.typeset().bounds.min.x - holder.size().x / 2 - 5;
    });
    return {picture, text};
}

}  // namespace pier
