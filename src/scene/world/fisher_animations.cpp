/*
 * Turns a fisher's flags into poses. Each state in a table pairs a name and a flag with a function
 * from seconds and seed to a Stance; animate_fisher registers them, and choose_state walks the
 * same table to pick the one to play. Straining starts from the fishing stance and heaving returns
 * to it, so that a bite and a catch join on without a jump. The seed shifts breathing and foot
 * taps between fishers.
 */
#include "scene/world/fisher_animations.h"

#include "engine/ease.h"

namespace pier {
namespace {

constexpr Stance kStanding{.left_arm = -18, .tool = 44};
constexpr Stance kFishing{.left_arm = -30, .tool = 62, .right_arm = -48};
constexpr Stance kStraining{.body = -12,
                            .head = -3,
                            .left_arm = -55,
                            .tool = 103,
                            .right_arm = -65,
                            .left_leg = -22,
                            .right_leg = 6,
                            .face = Expression::Strain};
constexpr Stance kHeaving{.head = -5,
                          .left_arm = -105,
                          .tool = 119,
                          .right_arm = 115,
                          .left_leg = -16,
                          .right_leg = 20,
                          .face = Expression::Joy};

Stance standing(float, int seed) {
    return breathing(kStanding, seed);
}

Stance fishing(float seconds, int seed) {
    Stance stance = kFishing;
    stance.tool += 2.5f * swing(seconds, 0.45f);
    // Now and then he taps a foot.
    if (std::fmod(game_time() + seed * 1.7, 9) < 1.5) stance.right_leg = 7 * std::abs(swing(seconds, 1.3f));
    return breathing(stance, seed);
}

// The fish jerks him forward; then he leans back and cranks.
Stance straining(float seconds, int seed) {
    Stance stance = kStraining;
    // Falls from 1 at the bite to 0 at 0.4 s. Halfway, at 0.2 s, OutQuad has reached 0.75, so 0.25
    // is left and tips the body 6 degrees forward.
    const float jerk = 1 - eased(Ease::OutQuad, seconds / 0.4f);
    stance.body += 24 * jerk + 3 * swing(seconds, 1.4f);
    stance.tool += 4 * swing(seconds, 9);
    stance.right_arm += 12 * swing(seconds, 4);
    stance.head += 2 * swing(seconds, 6);
    return blend(fishing(0, seed), stance, seconds / 0.08f);
}

// Half a second: up with the rod in a hop, and back down to fishing.
Stance heaving(float seconds, int seed) {
    Stance stance = blend(kStraining, kHeaving, seconds / 0.08f);
    stance = blend(stance, fishing(0, seed), (seconds - 0.38f) / 0.12f);
    // Set after both blends, which would otherwise overwrite it. The hop peaks at 11 after 0.18 s
    // and has landed by 0.36 s, just before the return to fishing begins at 0.38 s.
    stance.hop = 11 * std::sin(kPi * clamp01(seconds / 0.36f));
    return stance;
}

struct State {
    const char* name;
    const char* flag;
    Stance (*stance)(float seconds, int seed);
};

// The first is played while no flag is up; of the others, the last whose flag is.
constexpr State kStates[] = {
    {"fishing_idle", "", fishing},
    {"stand_idle", "stand_idle", standing},
    {"fishing_hit", "f_hit", straining},
    {"catch", "catch", heaving},
    {"run", "run", [](float seconds, int) { return running(seconds); }},
};

// Later rows win: with f_hit and catch both up, catch is played, and run beats them both. The view
// points to a string literal, so it stays valid after the return.
std::string_view choose_state(const Animator& animator) {
    std::string_view chosen = kStates[0].name;
    for (const State& state : kStates) {
        if (animator.flag(state.flag)) chosen = state.name;
    }
    return chosen;
}

}  // namespace

void animate_fisher(Animator& animator, const FigureRig& rig, int seed) {
    for (const State& state : kStates) {
        // The reference to the state may be kept because kStates is static; the rig is copied.
        animator.add_state(state.name, [rig, seed, &state](float seconds) { rig.strike(state.stance(seconds, seed)); });
    }
    animator.choose_state = choose_state;
}

}  // namespace pier
