// How the bot spends most of its time: with the sea in view, waiting for what passes.
#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/survey.h"
#include "playtest/bot/chores.h"
#include "world/camera/camera_controller.h"
#include "world/sea/vessels.h"

namespace pier::bot {
namespace {

// From here the boats pass clear of the mission board and of the side icons.
constexpr Vec2 kSeaView{0, -100};
constexpr float kNearEnough = 50;

void look_at_the_sea(Hands& hands) {
    constexpr int kMostStrokes = 20;
    // The view follows a finger only after it has come some way.
    constexpr float kSlack = 60, kLongestStroke = 280;
    const CameraVerticalDrag& camera = CameraVerticalDrag::main();
    if (const float excess = Camera::main->zoom - 1; std::abs(excess) > 0.05f) {
        hands.pinch(-excess / CameraVerticalDrag::zoomSpeed);
        hands.wait(0.5);
    }
    for (int strokes = 0;; ++strokes) {
        const Vec2 off = Vec2{camera.targetX, camera.targetY} - kSeaView;
        const float way = distance(off, {});
        if (way < kNearEnough) return;
        if (strokes == kMostStrokes) throw std::runtime_error("the view cannot be dragged to the sea");
        const Vec2 centre = kScreenSize / 2.0f;
        hands.drag(centre, centre + off * (std::min(way + kSlack, kLongestStroke) / way));
        hands.wait(0.5);
    }
}

bool is_chest_afloat() {
    return std::ranges::any_of(stage().scene().owned_children(),
                               [](const auto& child) { return child->name == "bomul_sheep(Clone)"; });
}

bool is_in_view(const Object& boat) {
    return boat.is_active() && kScreen.contains(world_to_screen(boat.world_position()));
}

}  // namespace

void watch_the_sea(Player& player, double seconds) {
    const double until = player.hands.seconds_played() + seconds;
    const Handle<Object> boat = find_tagged<see_obj>("see_obj")->motor_boat;
    look_at_the_sea(player.hands);
    while (player.hands.seconds_played() < until) {
        player.hands.wait(2);
        const bool has_tapped = (is_in_view(*boat) && player.try_press("motor_boat")) ||
                                (is_chest_afloat() && player.try_press("bomul_sheep"));
        if (has_tapped || !player.is_calm()) player.settle();
    }
}

}  // namespace pier::bot
