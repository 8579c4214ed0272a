/*
 * Takes a gift from its throw to a pickup that can be collected. Each stage starts the next when
 * its tween ends: the jump, the landing, the rise, and last the floating.
 */
#include "world/sea/gifts.h"

#include "core/fx/feedback.h"
#include "engine/graphics/sprite.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "fishing/pearl.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// The item must already carry a Pickup. It is returned so that the caller can add a step of its
// own, as the pearl does.
template <class Pickup>
Pickup& wake(Object& item) {
    Pickup& pickup = *item.get<Pickup>();
    pickup.set_enabled(true);
    pickup.StartFloating();
    return pickup;
}

}  // namespace

void GiftItem::Jump(Vec2 target_offset, float jump_power, float duration) {
    Object& item = object();
    tween_rotate(item, random_float(-180, 180), duration);
    tween_jump(item, item.position + target_offset, jump_power, 1, duration).ease(Ease::OutQuad).on_complete([this] {
        land();
    });
}

void GiftItem::land() {
    Object& item = object();
    play("water_drop");
    const Object* image = item.find("img");
    if (Sprite* sprite = image ? image->get<Sprite>() : nullptr; sprite && !landingSprite.empty()) {
        sprite->set_sprite(landingSprite);
        // Only an item that changes its picture is turned upright; others keep their random tilt.
        tween_rotate(item, 0, 0.2f);
    }
    tween_field(item, item.position.y, item.position.y + 60, 0.3f).on_complete([this] { begin_to_float(); });
}

void GiftItem::begin_to_float() {
    // The ship's pearls are the collector's as much as the fishers' are.
    if (object().name == "pearl_sheep(Clone)") wake<pearl>(object()).AwaitCollector();
    if (object().name == "bomul_sheep(Clone)") wake<bomulbox>(object());
}

void bomulbox::StartFloating() {
    float& y = object().position.y;
    tween_field(object(), y, y + 20, 1.5f).ease(Ease::InOutSine).loops(kForever, Loop::Yoyo);
}

void bomulbox::on_press() {
    pearl::isPearlTouching = true;
    play("box_open");
    find_tagged<UIManager>("ui_manager")->pop_biyong_show("crystal");
    object().destroy();
}

}  // namespace pier
