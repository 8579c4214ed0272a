/*
 * Prepares the flying numbers when they are created: finds their Text and starts the clock that
 * ends them.
 */
#include "core/fx/flying_texts.h"

#include "engine/physics.h"

namespace pier {

void CtrUpText::on_create() {
    PointText = object().get<Text>();
    if (Body* body = object().get<Body>()) body->add_force({0, 24000});
    start_routine(expire());
}

Routine CtrUpText::expire() {
    co_await Seconds(0.7f);
    object().destroy();
}

void CtrUpText::SetText_Cri(std::string_view a) {
    SetText(a);
    object().scale = {2.5f, 2.5f};
}

void UpText::on_create() {
    // The base starts the timer that destroys the object; without this call the text would stay.
    ShortLived::on_create();
    if (const Object* label = object().find("txt")) aTxtMoneyPoint = label->get<Text>();
}

void AttackPointText::on_create() {
    ShortLived::on_create();
    aTxtMoneyPoint = object().get<Text>();
}

void AttackPointText::late_step() {
    // Reaches zero after 1 s, while the object lives for 1.5 s. The alpha in `color` itself is
    // ignored.
    alpha = std::max(alpha - frame_time(), 0.0f);
    aTxtMoneyPoint->color = color.with_alpha(alpha);
}

}  // namespace pier
