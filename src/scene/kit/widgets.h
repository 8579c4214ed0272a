// The pieces that every window is put together from. Each `add_` makes a child; a size may hold kFill.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/widgets/button.h"
#include "scene/kit/palette.h"

namespace pier {

inline constexpr Vec2 kFillBoth{kFill, kFill};

// Layout. An empty box also serves as a spacer.
Object& add_box(Object& parent, Vec2 size, std::string name = "box");
Object& add_row(Object& parent, Vec2 size, Flow flow = {});
Object& add_column(Object& parent, Vec2 size, Flow flow = {});

// Pictures. A skin is stretched over the object itself, behind its children, and keeps taps from the world; a
// picture is fitted into its size; a sprite keeps its drawn size, with its pivot at `position`.
Image& wear_skin(Object& object, std::string_view skin, Color tint = kWhite);
Image& add_picture(Object& parent, std::string_view sprite, Vec2 size);
Sprite& add_sprite(Object& parent, std::string_view sprite, Vec2 position = {});
// A picture on a light-blue square.
Image& add_tile(Object& parent, std::string_view sprite, float side);

// Texts. A script writes a label; a caption follows the language by itself.
Text& add_label(Object& parent, Vec2 size, const TextStyle& style);
Text& add_caption(Object& parent, std::string key, Vec2 size, const TextStyle& style);
// A label with an icon before it, and a label on a coloured pill. The label's parent is the whole.
Text& add_amount(Object& parent, std::string_view icon, Vec2 size, const TextStyle& style);
Text& add_badge(Object& parent, Vec2 size, Color tint = kGold);

// A track with a bar; set the bar's `fill`. The bar's parent is the track.
Image& add_gauge(Object& parent, Vec2 size, Color tint = kMint);

// Buttons are given as their face, for tinting; the Button is on the same object.
// A blank button is a column that takes any content.
Image& add_button(Object& parent, Vec2 size, Action action, Color tint = kMint);
Image& add_text_button(Object& parent, std::string key, Vec2 size, Action action, Color tint = kMint);
// A bare picture that takes taps.
Image& add_icon_button(Object& parent, std::string_view icon, Vec2 size, Action action);

// A verb over a price.
struct PriceButton {
    Image& face;
    Text& verb;  // a caption, or a label when the key is empty
    Text& price;
    Image& currency;
};
PriceButton add_price_button(Object& parent, std::string verb_key, std::string_view currency_icon, Vec2 size,
                             Action action);

// A scrolling list; gives the column that takes its rows.
Object& add_list(Object& parent, Vec2 size, float gap = 8);
// One row of a list, on a card.
Object& add_card(Object& list, float height);
// Hides its parent, a card, and takes its touches. It is a row with a padlock, to which a reason may be added.
Object& add_lock_cover(Object& parent);

}  // namespace pier
