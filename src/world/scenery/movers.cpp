/*
 * Steps belts, bobbing faces, falling boxes and star halves each frame. Names choose the speeds of
 * `chip` and `BreakStar`; an unlisted name leaves the speed at 0.
 */
#include "world/scenery/movers.h"

#include "core/fx/feedback.h"

namespace pier::scenery {

void chip::on_create() {
    constexpr std::pair<std::string_view, float> kSpeeds[] = {
        {"chip_1", 65}, {"chip_2", 60}, {"chip_3", 55}, {"chip_4", 50}};
    for (const auto& [name, speed] : kSpeeds) {
        if (object().name != name) continue;
        speed_ = speed;
        end_ = 72;
    }
}

void chip::late_step() {
    if (!runs_) return;
    float& x = object().position.x;
    x += speed_ * smooth_frame_time();
    // From -55 to 72 is 127 units, just under two seconds for "chip_1".
    if (x > end_) x = -55;
}

void DeskFace::late_step() {
    float& y = object().position.y;
    y += (rises_ ? 80 : -80) * smooth_frame_time();
    // Each bound sets a direction instead of toggling it, so overshooting cannot make the face
    // flip back and forth.
    if (y > -686) rises_ = false;
    if (y < -858) rises_ = true;
}

void box::on_enable() {
    object().position.y = 1530;
    has_landed_ = false;
}

void box::late_step() {
    constexpr float kFloorY = -250;
    if (has_landed_) return;
    float& y = object().position.y;
    y = std::max(y - 3000 * smooth_frame_time(), kFloorY);
    // `std::max` returns the floor value itself, so the exact comparison holds and the sound plays
    // once for each fall.
    has_landed_ = y == kFloorY;
    if (has_landed_) play("box_fall");
}

void BreakStar::on_create() {
    const bool is_top = object().name == "break_1";
    if (!is_top && object().name != "break_2") return;
    speed_ = is_top ? 3000 : -3000;
    rest_y_ = is_top ? 45 : -78;
}

Routine BreakStar::fly() {
    flies_ = true;
    co_await Seconds(1);
    flies_ = false;
}

void BreakStar::late_step() {
    if (flies_) object().position.y += speed_ * smooth_frame_time();
}

void BreakStar::on_disable() {
    // A speed of 0 marks an unlisted name, whose position is left alone.
    if (speed_ != 0) object().position = {0, rest_y_};
}

}  // namespace pier::scenery
