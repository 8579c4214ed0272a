/*
 * Sets up a figure rig on the portrait tile and lets a Motion redraw it from the panel's
 * currentIndex and the gear levels in GameVar. Nobody has to tell the portrait about a new fisher,
 * rod or hat, as it reads them afresh on every run.
 */
#include "scene/windows/fisher_portrait.h"

#include "engine/animator.h"
#include "fishing/fisher_detail.h"
#include "scene/kit/widgets.h"
#include "scene/world/figure_rig.h"

namespace pier {
namespace {

constexpr Stance kPosing{.left_arm = -52, .tool = 68, .right_arm = 10, .left_leg = -5, .right_leg = 7};
constexpr int kFirstHatLevel = 2;

std::string cast_name(int slot) {
    return "fisher_" + std::to_string(slot);
}

}  // namespace

void add_fisher_portrait(Object& tile, pop_man_detail& panel) {
    Object& feet = tile.add_child("portrait").pin(kBottom, {16, 24});
    feet.scale = Vec2{1.75f};
    FigureRig rig = add_figure_rig(feet, cast_name(0));
    panel.face_img = rig.skull->get<Sprite>();
    for (int slot = 0; slot < kFisherCount; ++slot) panel.faceSprites.push_back(cast_name(slot) + "_head");

    Sprite& hatted_head = add_sprite(*rig.head, "");
    // The hatted head was added after the face and would cover it.
    rig.face->object().move_to_front();
    Sprite& hat = add_sprite(*rig.head, "");
    Sprite& rod = add_sprite(*rig.hand, "");

    // The rig is captured by value, and the lambda is mutable because recast changes it. The panel
    // and sprites are captured by reference and must outlive the Motion.
    feet.add<Motion>([rig, &panel, &hatted_head, &hat, &rod](float) mutable {
        const int slot = panel.currentIndex;
        rig.recast(cast_name(slot));
        rig.strike(breathing(kPosing, slot));
        rod.set_sprite("rod_" + std::to_string(GameVar.Fisher_Rod_LV[slot]));

        const int hat_level = GameVar.Fisher_Hat_LV[slot];
        const bool has_hat = hat_level >= kFirstHatLevel;
        // The bare skull turns transparent while the hatted head stands in for it. Level 1 counts
        // as no hat; level 2 shows "hat_2".
        rig.skull->alpha = has_hat ? 0 : 1;
        hatted_head.set_sprite(has_hat ? rig.who + "_head_hatted" : "");
        hat.set_sprite(has_hat ? "hat_" + std::to_string(hat_level) : "");
    });
}

}  // namespace pier
