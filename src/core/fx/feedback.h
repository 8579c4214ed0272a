// How the game answers the player: a sound, a toast, a refusal. Nearly every script includes this.
#pragma once

#include <string_view>

#include "core/text/localization.h"
#include "engine/geometry.h"

namespace pier {

class Object;

// The tints of a buy button whose price can, or cannot, be paid now.
inline constexpr Color kAffordableTint = Color::bytes(93, 255, 226);
inline constexpr Color kUnaffordableTint = Color::bytes(200, 195, 195);

constexpr Color price_tint(bool affordable) {
    return affordable ? kAffordableTint : kUnaffordableTint;
}

// Plays a named sound once.
void play(std::string_view sound);

// Shows a message that is in the current language already: where toasts stand, or at the height of `over`, which
// a window gives when the usual place would hide something that the player reads there.
void toast(std::string_view message, const Object* over = nullptr);

// The sound "button_up" and the toast of a Korean key.
void refuse(std::string_view key, const Object* over = nullptr);

// The silent toast that asks the player to finish the tutorial first.
void refuse_during_tutorial();

}  // namespace pier
