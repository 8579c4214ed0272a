// Builds the sign under the purse that speaks of the save: a coral plate while nothing is saved, a blue one for the
// copy.
#include "ui/hud/save_sign.h"
#include "engine/animator.h"
#include "scene/hud/display.h"
#include "scene/kit/widgets.h"

namespace pier {

void add_save_sign(UIManager& hub) {
    Object& sign = add_box(hub.object(), {kScreenSize.x, 60}, "save_sign").pin(kTop, {0, -100});
    SaveSign& script = sign.add<SaveSign>();
    script.fault_tint = kCoral;
    script.copy_tint = kDeepSea;

    Object& plate = add_box(sign, {kScreenSize.x, 60}, "plate");
    script.plate = plate;
    Object& face = add_box(plate, {300, 36}, "face");
    script.face = wear_skin(face, "ui_badge", kCoral);
    // It stands over the top floor for as long as saving fails: the taps of a player who goes on go through it.
    face.shields_world = false;
    // The side icons stand at both edges; a longer text takes two lines between them.
    Text& text = add_label(plate, {440, 54},
                           {.size = 19, .color = kWhite, .outline = 2.2f, .markup = false, .smallest_size = 12});
    script.text = text;
    plate.add<Motion>([&face, &text](float) { face.set_size(text.typeset().bounds.size() + Vec2{32, 12}); });
    plate.set_active(false);
}

}  // namespace pier
