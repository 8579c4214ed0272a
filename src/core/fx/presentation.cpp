/*
 * Animates small components frame by frame while they are shown. Hiding the coin or the fading
 * picture puts it back to its starting state, ready for the next showing.
 */
#include "core/fx/presentation.h"

#include <array>

#include "engine/animator.h"

namespace pier {

void BigCoin::flash_star() {
    constexpr std::array kStars{"basic/s_1", "basic/s_2", "basic/s_3"};
    const Object* star = object().find(kStars[index]);
    if (Animator* animator = star ? star->get<Animator>() : nullptr) animator->play("star");
    // A missing star still counts as a turn. After the third, the repeating call cancels itself.
    if (++index < std::ssize(kStars)) return;
    index = 0;
    cancel_call(&BigCoin::flash_star);
}

void BigCoin::late_step() {
    constexpr float kBottomY = -445;
    if (STOP) return;
    object().position = {0, std::max(object().position.y - 2500 * smooth_frame_time(), kBottomY)};
    object().depth = 0;
    // std::max yields exactly kBottomY at the end, so the comparison holds. From 75 the drop takes
    // about 0.2 s.
    STOP = object().position.y == kBottomY;
}

void BigCoin::on_disable() {
    object().position = {0, 75};
    STOP = false;
}

// Only the first showing waits 0.1 s; on_disable leaves kFadingIn behind, so later ones fade in at
// once.
void CtrAppearEffect::on_start() {
    call_after(0.1f, [this] { lightness = kFadingIn; });
}

void CtrAppearEffect::late_step() {
    if (lightness != kFadingIn) return;
    alpha = std::min(alpha + 2 * frame_time(), 1.0f);
    imag->color = color.with_alpha(alpha);
    if (alpha == 1) lightness = kDone;
}

void CtrAppearEffect::on_disable() {
    alpha = 0;
    imag->color = color.with_alpha(0);
    lightness = kFadingIn;
}

// Looks the label up at each call; without a child "txt" the message is dropped.
void CtrMessage::SetText(std::string_view s) {
    const Object* label = object().find("txt");
    txt = label ? label->get<Text>() : nullptr;
    if (txt) txt->set_text(s);
}

void CtrVoicePop::show_back(bool shown) {
    if (Back) Back->set_active(shown);
}

}  // namespace pier
