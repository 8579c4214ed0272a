/*
 * Spawns the icons of one flight, scatters them around the starting point, then sends them one
 * after another to the target. fly_coins sets the pace, while the moving is done by a routine per
 * icon and phase that runs on the host. An icon is destroyed on arrival, and its empty handle in
 * the Swarm is what tells fly_coins that it is done.
 */
#include "core/fx/coin_flight.h"

#include <algorithm>

#include "engine/random.h"

namespace pier {
namespace {

constexpr float kScatterTime = 0.4f;
constexpr float kLaunchInterval = 0.015f;
constexpr float kFlightTime = 0.6f;

// Lives in the routine's frame, so no icon outlasts a flight that was cut short.
struct Swarm {
    std::vector<Handle<Object>> icons;

    bool is_flying() const {
        return std::ranges::any_of(icons, [](const Handle<Object>& icon) { return icon != nullptr; });
    }
    ~Swarm() {
        for (Object* icon : icons) {
            if (icon) icon->destroy();
        }
    }
};

Routine MoveToScatter(Handle<Object> icon, Vec2 target) {
    const Vec2 start = icon->world_position();
    for (float elapsed = 0; icon && elapsed < kScatterTime;) {
        elapsed += frame_time();
        // The sine makes the burst start fast and settle gently: half the time covers about 71% of
        // the way.
        icon->set_world_position(mix(start, target, std::sin(kPi / 2 * elapsed / kScatterTime)));
        co_await NextFrame();
    }
}

Routine MoveToTarget(Handle<Object> icon, Vec2 target) {
    const Vec2 start = icon->world_position();
    for (float elapsed = 0; icon && elapsed < kFlightTime;) {
        elapsed += frame_time();
        const float share = elapsed / kFlightTime;
        // Squaring the share makes the icon gather speed: at half the time it has covered a
        // quarter of the way.
        icon->set_world_position(mix(start, target, share * share));
        icon->scale = Vec2(mix(1.0f, 0.5f, share));
        co_await NextFrame();
    }
    if (icon) icon->destroy();
}

}  // namespace

Routine fly_coins(Component& host, CoinFlight flight) {
    Swarm swarm;
    for (int i = 0; i < flight.count; ++i) {
        Object& icon = spawn(flight.icon, flight.layer, flight.from);
        swarm.icons.emplace_back(icon);
        const float radius = random_float(100, 200);
        const auto angle = static_cast<float>(random_int(0, 360));
        host.start_routine(MoveToScatter(icon, flight.from + direction(90 + angle) * radius));
    }
    // The scatter must be over before the flight starts, or two routines would set the same icon's
    // position.
    co_await Seconds(kScatterTime);
    for (const Handle<Object>& icon : swarm.icons) {
        if (!icon) continue;
        host.start_routine(MoveToTarget(icon, flight.to));
        co_await Seconds(kLaunchInterval);
    }
    // Patience counts from the last launch. When it runs out, leaving the routine destroys the
    // Swarm and with it the icons still in flight.
    for (float waited = 0; swarm.is_flying() && (flight.patience < 0 || waited < flight.patience);) {
        co_await NextFrame();
        waited += frame_time();
    }
}

}  // namespace pier
