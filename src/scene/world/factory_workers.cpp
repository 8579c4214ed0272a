// The twelve workers: each trade's way of working, the gauge overhead and the bubble that asks for fish.
#include "buildings/factory/staff_manager.h"
#include "buildings/factory/stickman_staff.h"
#include "scene/kit/widgets.h"
#include "scene/world/factory_plan.h"
#include "scene/world/figure_rig.h"

namespace pier {
namespace {

// The arm lifts as the body straightens: chop 1 gives body 0 and arm -100, chop -1 gives body 4
// and arm -44.
Stance trimming(float seconds) {
    const float chop = swing(seconds, 2.6f);
    return {.body = 2 - 2 * chop, .head = 4, .left_arm = -72 - 28 * chop, .tool = 112, .right_arm = -25};
}

// The tool runs 0.18 s ahead of the arm, about a quarter of a cycle at 1.4 swings a second, so its
// tip goes round instead of back and forth.
Stance cooking(float seconds) {
    const float stir = swing(seconds, 1.4f);
    return {.body = 3 * stir,
            .head = 3 - 3 * stir,
            .left_arm = -100 + 14 * stir,
            .tool = 205 + 16 * swing(seconds + 0.18f, 1.4f),
            .right_arm = 30};
}

// Cutting off the negative half of the swing leaves half a cycle of rest between flips. The arm
// follows the square and so lags at first: at flip 0.5 the body has made half its turn, the arm a
// quarter (-72.5).
Stance grilling(float seconds) {
    const float flip = std::max(swing(seconds, 1.1f), 0.0f);
    return {.body = 3 - 5 * flip,
            .head = 5 - 8 * flip,
            .left_arm = -62 - 42 * flip * flip,
            .tool = 140 - 20 * flip,
            .right_arm = 55 + 18 * swing(seconds, 4)};
}

Stance carving(float seconds) {
    const float saw = swing(seconds, 1.7f);
    return {.body = 3 + 5 * saw,
            .head = 2,
            .left_arm = -80 - 24 * saw,
            .tool = 125 + 30 * saw,
            .right_arm = -40,
            .face = saw > 0.4f ? Expression::Strain : Expression::Normal};
}

struct Trade {
    const char* tool;
    Stance (*work)(float seconds);
};
// In order of floor: stance_of and add_worker look up worker_floor(index) - 1, so the rows must
// not be reordered.
constexpr std::array<Trade, 4> kTrades{{
    {"tool_trim", trimming},
    {"tool_cook", cooking},
    {"tool_grill", grilling},
    {"tool_carve", carving},
}};

// He works while a fish lies before him, looks about while none does, and cheers each box.
Stance stance_of(const staff_manager& line, int index, float seconds) {
    constexpr float kCheerSeconds = 0.45f;
    // Keeps neighbours from working in unison: worker 2 is 0.74 s ahead of worker 0.
    seconds += 0.37f * static_cast<float>(index);
    const Stance waiting{.head = 7 * swing(seconds, 0.3f), .left_arm = -35, .tool = 55};
    const Stance usual = line.currentFishObjs[index] ? kTrades[worker_floor(index) - 1].work(seconds) : waiting;

    // Runs from 0 to 1 in the 0.45 s after a box is packed. The sine makes the cheer rise out of
    // the usual stance and sink back into it, full at 0.225 s. From 1 on the early return must
    // come first, as the sine would turn negative.
    const float cheer = static_cast<float>(game_time() - line.staffs[index].packedAt) / kCheerSeconds;
    if (cheer >= 1) return breathing(usual, 20 + index);
    const Stance cheering{.left_arm = -115, .tool = 125, .right_arm = 115, .hop = 9, .face = Expression::Joy};
    Stance stance = blend(usual, cheering, std::sin(cheer * kPi));
    // The blend would keep the usual face while its share is below a half, so joy is set by hand
    // from the first moment.
    stance.face = Expression::Joy;
    return stance;
}

Object& add_fish_bubble(Object& figure) {
    Object& bubble = figure.add_child("bubble", {40, 76});
    bubble.order = kWorldLabelOrder;
    Object& balloon = add_box(bubble, {68, 48}, "balloon");
    balloon.scale = {0.8f, 0.8f};
    balloon.position = {14, 29};
    wear_skin(balloon, "speech_bubble");
    add_sprite(balloon, "speech_tail", {-10, -24});
    add_picture(balloon, "icon_fish", {36, 36}).object().position = {-10, 1};
    Text& question = add_label(balloon, {22, 38}, centred(28, kCoral));
    question.set_text("?");
    question.object().position = {19, 1};
    bubble.set_active(false);
    return bubble;
}

}  // namespace

void add_worker(Object& storey, int index, staff_manager& line) {
    // Both count from 1, hence the - 1 where they index kTableX and kTrades.
    const int floor = worker_floor(index), place = worker_place(index);
    Object& figure =
        storey.add_child("fac_man_" + std::to_string(floor) + "_" + std::to_string(place), {kTableX[place - 1], 72});
    figure.order = kFigureOrder;
    figure.set_active(false);

    const FigureRig rig = add_figure_rig(figure, "worker_" + std::to_string(index));
    add_sprite(*rig.hand, kTrades[floor - 1].tool);
    auto& animator = figure.add<Animator>();
    animator.add_state("idle", [rig, index](float) { rig.strike(breathing({}, index)); });
    // The rig is copied into the state, but the line is held by reference and must outlive the
    // animator.
    animator.add_state("work", [rig, &line, index](float seconds) { rig.strike(stance_of(line, index, seconds)); });
    animator.choose_state = [](const Animator& flags) { return flags.flag("staff_1") ? "work" : "idle"; };
    figure.add<stickman_staff>();

    StaffData& staff = line.staffs[index];
    staff.characterObj = figure;
    staff.speechBubble = add_fish_bubble(figure);
    staff.cooldownImg = add_gauge(figure, {76, 22}, kGold);
    staff.cooldownImg->fill = 0;
    // The filling picture is a child of the gauge. Place and order go to the parent, so that the
    // whole gauge moves and not just its filling.
    Object& gauge = *staff.cooldownImg->object().parent();
    gauge.position = {0, 134};
    gauge.order = kWorldLabelOrder;
    staff.gageTxt = add_label(gauge, {70, 22}, centred(15));
    staff.gageTxt->object().pin(kCentre);
}

}  // namespace pier
