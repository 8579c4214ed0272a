/*
 * Builds a figure out of nested joints and poses it by writing a Stance into their angles and
 * heights. add_figure_rig makes the parts and keeps handles to them in a FigureRig, through which
 * strike poses them and recast changes their pictures. The stance functions touch no object: they
 * return values that a caller can blend, or pass through breathing, before striking the result. Of
 * these, breathing also reads the game's clock; the others depend on their arguments alone.
 */
#include "scene/world/figure_rig.h"

#include <array>
#include <utility>

namespace pier {
namespace {

constexpr float kHipHeight = 20;
// Indexed by the value of Expression, so the order must match that enum.
constexpr std::array kFaces{"_face_normal", "_face_blink", "_face_strain", "_face_joy"};

Object& add_part(Object& parent, std::string name, const std::string& sprite, Vec2 joint = {}) {
    Object& part = parent.add_child(std::move(name), joint);
    part.add<Sprite>(sprite);
    return part;
}

}  // namespace

// A face cannot be mixed, so it comes with the copy and changes over at t = 0.5. A new float in
// Stance must join the list below, or it will jump there too.
Stance blend(const Stance& a, const Stance& b, float t) {
    Stance between = t < 0.5f ? a : b;
    for (float Stance::*joint : {&Stance::body, &Stance::head, &Stance::left_arm, &Stance::tool, &Stance::right_arm,
                                 &Stance::left_leg, &Stance::right_leg, &Stance::hop, &Stance::rise}) {
        between.*joint = mix(a.*joint, b.*joint, t);
    }
    return between;
}

float swing(float seconds, float hertz) {
    return std::sin(2 * kPi * hertz * seconds);
}

Stance breathing(Stance stance, int seed) {
    // On the game's clock, so that a change of stance does not interrupt a breath or put off a blink.
    const float seconds = static_cast<float>(std::fmod(game_time() + seed * 0.73, 3600));
    // The wrap at 3600 s keeps the float precise and does not show: both swings complete whole
    // cycles in that time, 1800 at 0.5 Hz and 756 at 0.21 Hz.
    const float breath = swing(seconds, 0.5f);
    stance.rise += 0.8f * breath;
    stance.head += 2 * swing(seconds, 0.21f);
    stance.right_arm += 2 * breath;

    // Periods run from 2.7 s to 4.55 s and repeat after six seeds. Just a normal face blinks, so
    // strain and joy are left alone.
    const float blink_period = 2.7f + 0.37f * static_cast<float>(seed % 6);
    if (stance.face == Expression::Normal && std::fmod(seconds, blink_period) < 0.12f) stance.face = Expression::Blink;
    return stance;
}

// Arms swing against the legs of their side. The hop takes the absolute value and so peaks twice a
// cycle, when the legs are farthest apart: at stride 1 a runner has left arm -38, left leg 32 and
// hop 3.5.
Stance striding(float seconds, const Gait& gait) {
    const float stride = swing(seconds, gait.steps);
    return {.body = gait.lean,
            .head = gait.head + gait.nod * stride,
            .left_arm = -gait.arms * stride,
            .right_arm = gait.arms * stride,
            .left_leg = gait.legs * stride,
            .right_leg = -gait.legs * stride,
            .hop = gait.hop * std::abs(stride)};
}

Stance running(float seconds) {
    return striding(seconds, {.steps = 2.2f, .lean = 5, .head = -3, .nod = 2, .arms = 38, .legs = 32, .hop = 3.5f});
}

Stance walking(float seconds) {
    return striding(seconds, {.steps = 1.6f, .nod = 1, .arms = 24, .legs = 22, .hop = 1.5f});
}

void FigureRig::strike(const Stance& stance) const {
    hips->position.y = stance.hop;
    body->position.y = kHipHeight + stance.rise;
    body->rotation = stance.body;
    head->rotation = stance.head;
    left_arm->rotation = stance.left_arm;
    hand->rotation = stance.tool;
    right_arm->rotation = stance.right_arm;
    left_leg->rotation = stance.left_leg;
    right_leg->rotation = stance.right_leg;

    // Compares just the ending, so that an unchanged face is not set again at each pose. A change
    // of person would go unnoticed here, which is why recast sets the face itself.
    const char* expression = kFaces[static_cast<int>(stance.face)];
    if (!face->sprite_name().ends_with(expression)) face->set_sprite(who + expression);
}

void FigureRig::recast(std::string somebody) {
    if (somebody == who) return;
    who = std::move(somebody);
    // The left arm and the head are bare joints; their pictures hang on sleeve and skull.
    for (const auto& [part, suffix] : {std::pair{body, "_body"},
                                       {skull, "_head"},
                                       {sleeve, "_arm"},
                                       {right_arm, "_arm"},
                                       {left_leg, "_leg"},
                                       {right_leg, "_leg"}}) {
        part->get<Sprite>()->set_sprite(who + suffix);
    }
    face->set_sprite(who + kFaces[0]);
}

FigureRig add_figure_rig(Object& feet, const std::string& who) {
    FigureRig rig{.who = who};
    add_part(feet, "shadow", "figure_shadow");
    rig.hips = feet.add_child("hips");
    rig.right_leg = add_part(*rig.hips, "right_leg", who + "_leg", {6, kHipHeight});
    rig.left_leg = add_part(*rig.hips, "left_leg", who + "_leg", {-6, kHipHeight});
    rig.body = add_part(*rig.hips, "body", who + "_body", {0, kHipHeight});

    rig.head = rig.body->add_child("head", {0, 25});
    rig.skull = add_part(*rig.head, "skull", who + "_head");
    rig.face = rig.head->add_child("face").add<Sprite>(who + kFaces[0]);

    // The arm's picture comes after the hand, so that the fingers close over what it holds.
    rig.left_arm = rig.body->add_child("left_arm", {-12, 20});
    rig.hand = rig.left_arm->add_child("hand", {0, -18});
    rig.sleeve = add_part(*rig.left_arm, "sleeve", who + "_arm");
    rig.right_arm = add_part(*rig.body, "right_arm", who + "_arm", {12, 20});

    rig.strike({});
    return rig;
}

}  // namespace pier
