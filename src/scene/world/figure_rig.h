// The jointed figure that all the people of the game share, and the stances that it is posed in.
#pragma once

#include <string>

#include "engine/graphics/sprite.h"

namespace pier {

enum class Expression { Normal, Blink, Strain, Joy };

// One moment of an animation. Angles are local degrees, counter-clockwise; limbs hang straight down at 0.
struct Stance {
    float body = 0, head = 0;
    float left_arm = -12, tool = 0, right_arm = 12;
    float left_leg = 0, right_leg = 0;
    float hop = 0;   // of the whole figure, off its shadow
    float rise = 0;  // of the body, off its hips
    Expression face = Expression::Normal;
};

// From `a` to `b` as `t` goes from 0 to 1.
Stance blend(const Stance& a, const Stance& b, float t);
// Swings between -1 and 1, that many times a second.
float swing(float seconds, float hertz);
// The stance, breathing and blinking. Figures with different `seed`s are out of step with each other.
Stance breathing(Stance stance, int seed);
// How a figure strides: steps a second, its lean and head, and the swing of arms and legs, in degrees.
struct Gait {
    float steps = 1;
    float lean = 0, head = 0, nod = 0;
    float arms = 0, legs = 0;
    float hop = 0;
};
Stance striding(float seconds, const Gait& gait);
Stance running(float seconds);
Stance walking(float seconds);

// As built it looks to the left, holds its tool on that side and has its feet on the origin. Copy it into a Pose.
struct FigureRig {
    std::string who;
    Handle<Object> hips;  // carries all but the shadow
    Handle<Object> body, head, left_arm, right_arm, left_leg, right_leg;
    Handle<Object> hand;  // the grip: put a rod or a tool here
    Handle<Object> sleeve;
    Handle<Object> skull;  // the bare head, under the face
    Handle<Sprite> face;

    void strike(const Stance& stance) const;
    // Gives it the body and the head of somebody else.
    void recast(std::string somebody);
};

// Builds the figure `who` ("fisher_3", "worker_0", "mayor") out of children of `feet`.
FigureRig add_figure_rig(Object& feet, const std::string& who);

}  // namespace pier
