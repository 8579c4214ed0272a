// Tweens: values that glide to a goal over time.
//
//     tween_scale(icon, 1.1f, 0.5f).ease(Ease::InOutSine).loops(kForever, Loop::Yoyo);
//     sequence(card).append(tween_move(card, top, 0.3f)).join(tween_alpha(card, 0, 0.3f)).call([this] { done(); });
//
// A tween starts by itself, reads its starting value when it first runs, goes on while its object is hidden and dies
// with it. The ease is OutQuad unless another is given.
#pragma once

#include <functional>
#include <memory>

#include "engine/ease.h"
#include "engine/geometry.h"
#include "engine/handle.h"

namespace pier {

class Graphic;
class Object;
struct Track;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

// Refers to a running tween. It may be kept or dropped; the default refers to none.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Track> track);

    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    // `count` plays in all: two with Yoyo go there and back.
    Tween loops(int count, Loop loop = Loop::Restart) const;
    Tween unscaled() const;
    Tween on_complete(std::function<void()> call) const;
    // The tween also dies with `owner`: for a callback that uses something shorter-lived than the tween's object.
    Tween owned_by(const Mortal& owner) const;

    // For sequences. `append` adds after all that is there, `join` beside the last tween appended.
    Tween append(const Tween& part) const;
    Tween join(const Tween& part) const;
    Tween wait(float seconds) const;
    Tween call(std::function<void()> call) const;

    bool is_active() const;
    // Stops where it stands, without the callback.
    void kill() const;

private:
    std::shared_ptr<Track> track_;
};

// An empty sequence that belongs to `target`; its parts may move other objects too.
Tween sequence(Object& target);
// Kills the tweens and sequences of the object and its components. Parts of others' sequences go on.
void kill_tweens(const Object& target);

// Any number: `set` is called with each new value.
Tween tween_value(Object& target, float from, float to, float seconds, std::function<void(float)> set);
// A field of the object or of one of its components, such as `object.position.y`.
Tween tween_field(Object& target, float& field, float to, float seconds);

Tween tween_move(Object& target, Vec2 to, float seconds);
Tween tween_move_world(Object& target, Vec2 to, float seconds);
// A straight move with `hops` arcs of that height on top. The ease acts on the straight move only.
Tween tween_jump(Object& target, Vec2 to, float height, int hops, float seconds);
Tween tween_jump_world(Object& target, Vec2 to, float height, int hops, float seconds);
Tween tween_scale(Object& target, Vec2 to, float seconds);
Tween tween_scale(Object& target, float to, float seconds);
// Turns through the whole difference: to 720 is two full turns.
Tween tween_rotate(Object& target, float degrees, float seconds);
// The alpha of the object with all below it, and the alpha or colour of one graphic.
Tween tween_alpha(Object& target, float to, float seconds);
Tween tween_fade(Graphic& graphic, float to, float seconds);
Tween tween_color(Graphic& graphic, Color to, float seconds);

// Jerks the position about `vibrato` times a second, each time back the other way give or take `randomness` degrees,
// ever more weakly, and ends where it began.
Tween tween_shake(Object& target, float seconds, float strength, int vibrato = 10, float randomness = 90);
// Kicks the scale up by `amount` and lets it spring back; `elasticity` is how far it swings to the other side.
Tween tween_punch(Object& target, float amount, float seconds, int vibrato = 10, float elasticity = 1);

// The engine's own business.
void run_tweens();
void clear_tweens();

}  // namespace pier
