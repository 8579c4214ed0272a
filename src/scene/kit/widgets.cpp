/*
 * Puts the interface's widgets together from a few basic calls. Boxes become rows or columns by
 * being given a flow, skins and pictures add an Image to them, and the larger pieces nest these.
 * What comes back is the part a caller will change later, such as a label, a bar or a button's
 * face, and the rest is reached from there through object() and parent(). The parent owns the
 * place of a new child, so the order of calls is the order in a row or column.
 */
#include "scene/kit/widgets.h"

#include "core/text/localization.h"
#include "engine/widgets/scroll_list.h"
#include "scene/kit/rewards.h"

namespace pier {
namespace {

// Keeps a button's content on its face, clear of the shaded lower edge.
constexpr Insets kButtonMargins{8, 4, 8, 10};

}  // namespace

Object& add_box(Object& parent, Vec2 size, std::string name) {
    return parent.add_child(std::move(name)).set_size(size);
}

Object& add_row(Object& parent, Vec2 size, Flow flow) {
    flow.is_row = true;
    return add_box(parent, size, "row").set_flow(flow);
}

Object& add_column(Object& parent, Vec2 size, Flow flow) {
    return add_box(parent, size, "column").set_flow(flow);
}

Image& wear_skin(Object& object, std::string_view skin, Color tint) {
    // A tap on a plate of the interface is meant for the interface, never for the world behind it.
    object.shields_world = true;
    auto& image = object.add<Image>(skin);
    image.color = tint;
    return image;
}

Image& add_picture(Object& parent, std::string_view sprite, Vec2 size) {
    return add_box(parent, size, "picture").add<Image>(sprite, Image::Mode::Fit);
}

Sprite& add_sprite(Object& parent, std::string_view sprite, Vec2 position) {
    return parent.add_child(std::string(sprite), position).add<Sprite>(sprite);
}

Image& add_tile(Object& parent, std::string_view sprite, float side) {
    // The padding takes 12 across and 13 down, so a tile of side 80 leaves 68 by 67 for the
    // picture.
    Object& tile = add_column(parent, {side, side}, {.padding = {6, 5, 6, 8}});
    wear_skin(tile, "ui_tile");
    return add_picture(tile, sprite, kFillBoth);
}

Text& add_label(Object& parent, Vec2 size, const TextStyle& style) {
    return add_box(parent, size, "label").add<Text>("", style);
}

Text& add_caption(Object& parent, std::string key, Vec2 size, const TextStyle& style) {
    Text& label = add_label(parent, size, style);
    // Without a key no LocalizedText is attached, and the label is left to whichever script writes
    // it.
    if (!key.empty()) label.object().add<LocalizedText>(std::move(key));
    return label;
}

Text& add_amount(Object& parent, std::string_view icon, Vec2 size, const TextStyle& style) {
    Object& row = add_row(parent, size, {.gap = 5});
    add_picture(row, icon, Vec2{style.size * 1.3f});
    return add_label(row, kFillBoth, style);
}

Text& add_badge(Object& parent, Vec2 size, Color tint) {
    Object& pill = add_row(parent, size, {.padding = {7, 2}});
    wear_skin(pill, "ui_badge", tint);
    return add_label(pill, kFillBoth, centred(17));
}

Image& add_gauge(Object& parent, Vec2 size, Color tint) {
    Object& track = add_row(parent, size, {.padding = 3});
    wear_skin(track, "ui_gauge");
    // The track's padding leaves its rim in view: in a gauge 28 high the bar is 22 high.
    return wear_skin(add_box(track, kFillBoth, "bar"), "ui_gauge_fill", tint);
}

Image& add_button(Object& parent, Vec2 size, Action action, Color tint) {
    Object& button = add_column(parent, size, {.padding = kButtonMargins});
    button.add<Button>(std::move(action));
    Image& face = wear_skin(button, "ui_button", tint);
    // A second Image on the same object, without the tint. Callers who recolour the returned face
    // leave the gloss as it is.
    wear_skin(button, "ui_button_gloss");
    return face;
}

Image& add_text_button(Object& parent, std::string key, Vec2 size, Action action, Color tint) {
    Image& face = add_button(parent, size, std::move(action), tint);
    add_caption(face.object(), std::move(key), kFillBoth, centred(23));
    return face;
}

Image& add_icon_button(Object& parent, std::string_view icon, Vec2 size, Action action) {
    Image& picture = add_picture(parent, icon, size);
    picture.object().add<Button>(std::move(action));
    return picture;
}

PriceButton add_price_button(Object& parent, std::string verb_key, std::string_view currency_icon, Vec2 size,
                             Action action) {
    Image& face = add_button(parent, size, std::move(action));
    // The two lines take 26 + 32 = 58 and the button's margins 14 more, so a button lower than 72
    // can't hold them both.
    Text& verb = add_caption(face.object(), std::move(verb_key), {kFill, 26}, centred(20));
    // add_sum rather than add_amount, so that the icon keeps close to a centred price of any
    // length.
    const Sum price = add_sum(face.object(), currency_icon, {kFill, 32}, centred(20));
    return {face, verb, price.text, price.icon};
}

Object& add_list(Object& parent, Vec2 size, float gap) {
    Object& view = add_box(parent, size, "list");
    auto& list = view.add<ScrollList>();
    // Starts with no height and hugs its rows, so it grows as they are added, while the view
    // around it keeps its size. Rows must go into this column and not into the view, which also
    // holds the thumb.
    list.content = add_column(view, {kFill, 0}, {.gap = gap, .padding = {8, 4}, .hugs = true});
    list.thumb = wear_skin(add_box(view, {6, 36}, "thumb"), "ui_round", kInk.with_alpha(0.35f)).object();
    return *list.content;
}

Object& add_card(Object& list, float height) {
    // A card 104 high keeps 104 - 8 - 12 = 84 for its content, enough for a tile of 80.
    Object& card = add_row(list, {kFill, height}, {.gap = 12, .padding = {12, 8, 12, 12}});
    wear_skin(card, "ui_card");
    return card;
}

Object& add_lock_cover(Object& parent) {
    // Pinned, so that it lies over the card's content instead of taking a place in the card's row.
    Object& cover = add_row(parent, kFillBoth, {.gap = 10, .padding = {16, 4}}).pin(kCentre);
    cover.name = "lock";
    cover.blocks_pointer = true;
    wear_skin(cover, "ui_card", kLocked);
    add_picture(cover, "icon_lock", {44, 44});
    return cover;
}

}  // namespace pier
