// How the game answers the player: a sound, a toast, a refusal. Nearly every script includes this.
#pragma once

#include <string_view>

#include "core/text/localization.h"
#include "engine/geometry.h"

namespace pier {

// The tints of a buy button whose price can, or cannot, be paid now.
inline constexpr Color kAffordableTint = Color::bytes(93, 255, 226);
inline constexpr Color kUnaffordableTint = Color::bytes(200, 195, 195);

constexpr Color price_tint(bool affordable) {
    return affordable ? kAffordableTint : kUnaffordableTint;
}

// Plays a named sound once.
void play(std::string_view sound);

// Shows a message that is in the current language already.
void toast(std::string_view message);

// The sound "button_up" and the toast of a Korean key.
void refuse(std::string_view key);

// The silent toast that asks the player to finish the tutorial first.
void refuse_during_tutorial();

}  // namespace pier
