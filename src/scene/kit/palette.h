// The colours and text styles of the interface. A mint button goes ahead, a gold one is special or chosen, a sky-blue
// one leads elsewhere, a paper one declines and a rose one leaves the game.
#pragma once

#include "engine/graphics/typesetter.h"

namespace pier {

inline constexpr Color kInk = Color::hex(0x3b2a2a);
inline constexpr Color kFadedInk = Color::hex(0x7d6a5e);
inline constexpr Color kPaper = Color::hex(0xfff8ec);
inline constexpr Color kWood = Color::hex(0xe2ad6b);
inline constexpr Color kCoral = Color::hex(0xef6a5b);
inline constexpr Color kGold = Color::hex(0xffd250);
inline constexpr Color kMint = Color::hex(0x5dffe2);
inline constexpr Color kSky = Color::hex(0x8fd6f7);
inline constexpr Color kRose = Color::hex(0xffb3a6);
inline constexpr Color kLocked = Color::hex(0xb9a58f);
inline constexpr Color kDeepSea = Color::hex(0x176fb0);
inline constexpr Color kShade = Color::bytes(16, 30, 52, 150);

constexpr TextStyle centred(float size, Color color = kInk) {
    return {.size = size, .color = color};
}

constexpr TextStyle flush_left(float size, Color color = kInk) {
    return {.size = size, .color = color, .align = Align::Start};
}

constexpr TextStyle flush_right(float size, Color color = kInk) {
    return {.size = size, .color = color, .align = Align::End};
}

// For text that stands on pictures.
constexpr TextStyle outlined(float size, Color color = kWhite) {
    return {.size = size, .color = color, .outline = 1.2f + size / 16};
}

}  // namespace pier
