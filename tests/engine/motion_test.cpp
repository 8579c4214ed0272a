/*
 * Checks tweens and physics bodies against positions worked out by hand. A test sets up a
 * movement, lets a fixed stretch of game time pass and compares the place reached; end values are
 * mostly compared exactly, since a tween must land on its target and leave no remainder.
 */
#include "engine/physics.h"
#include "engine/tween.h"
#include "support/game_test.h"

namespace pier {
namespace {

using Tweens = EmptyStageTest;
using Bodies = EmptyStageTest;

TEST_F(Tweens, GoOnWhileHiddenAndEndExactly) {
    Object& thing = make();
    int completions = 0;
    tween_move(thing, {100, 0}, 1).on_complete([&] { ++completions; });
    thing.set_active(false);
    game.wait(0.5);
    // The default easing has covered three quarters of the way at half time.
    EXPECT_NEAR(thing.position.x, 75, 0.01);
    game.wait(1);
    EXPECT_EQ(thing.position.x, 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ASequenceStartsEachPartFromWhereTheLastOneEnded) {
    Object& thing = make();
    int calls = 0;
    // One round lasts 2 seconds: a move of 0.5 beside a fade of 1, the call when the longer of
    // them ends, then a linear move of 1. At 0.75 the fade has 0.25 left, and at 1.5 the second
    // move is halfway, at y 10.
    sequence(thing)
        .append(tween_move(thing, {10, 0}, 0.5f))
        .join(tween_alpha(thing, 0, 1).ease(Ease::Linear))
        .call([&] { ++calls; })
        .append(tween_move(thing, {10, 20}, 1).ease(Ease::Linear))
        .loops(2);
    for (int round = 1; round <= 2; ++round) {
        game.wait(0.75);
        EXPECT_EQ(thing.position, Vec2(10, 0));
        EXPECT_NEAR(thing.alpha, 0.25, 0.001);
        game.wait(0.75);
        EXPECT_NEAR(thing.position.y, 10, 0.01);
        EXPECT_EQ(calls, round);
        game.wait(0.5);
    }
    EXPECT_EQ(thing.position, Vec2(10, 20));
}

TEST_F(Tweens, YoyoShakeAndPunchComeBackAndAJumpArcs) {
    Object& bob = make();
    Object& shaken = make();
    Object& thrown = make();
    tween_rotate(bob, 720, 0.5f).loops(2, Loop::Yoyo);
    tween_shake(shaken, 1, 10);
    tween_punch(shaken, 0.5f, 1);
    tween_jump(thrown, {100, 0}, 40, 1, 1);
    game.wait(0.5);
    EXPECT_NEAR(bob.rotation, 720, 0.1);
    EXPECT_NE(shaken.position, Vec2{});
    EXPECT_NE(shaken.scale, Vec2{1});
    EXPECT_NEAR(distance(thrown.position, {50, 40}), 0, 0.01);
    game.wait(0.5);
    EXPECT_EQ(bob.rotation, 0);
    EXPECT_EQ(shaken.position, Vec2{});
    EXPECT_EQ(shaken.scale, Vec2{1});
    EXPECT_EQ(thrown.position, Vec2(100, 0));
}

TEST_F(Tweens, KillingStopsShortAndOnlyUnscaledOnesRunInAPause) {
    Object& killed = make();
    Object& other = make();
    tween_scale(killed, 2, 0.5f).unscaled().on_complete([] { ADD_FAILURE(); });
    tween_scale(other, 2, 0.5f).unscaled();
    tween_rotate(other, 90, 0.5f);
    set_time_scale(0);
    game.wait(0.25);
    kill_tweens(killed);
    game.wait(1);
    // Killed after 0.25 of its 0.5 seconds, the scale stays at 1 + 0.75 and does not jump to 2.
    EXPECT_NEAR(killed.scale.x, 1.75, 0.001);
    EXPECT_EQ(other.scale.x, 2);
    EXPECT_EQ(other.rotation, 0);
}

TEST_F(Bodies, FlyTheSameArcAtAnyFrameRateAndMeetATriggerOnce) {
    struct Counter : Component {
        void on_contact(Object&) override { ++contacts; }
        int contacts = 0;
    };
    Object& gate = make([](Object& self) { self.add<Collider>(Vec2{40, 1000}, Vec2{50, 0}).is_trigger = true; });
    const auto& counter = gate.add<Counter>();
    for (const float rate : {60.0f, 20.0f}) {
        game.frame_seconds = 1 / rate;
        Object& ball = make();
        ball.add<Collider>(Vec2{2, 2});
        auto& body = ball.add<Body>();
        body.mass = 2;
        body.gravity = 100;
        // An impulse of 200 on a mass of 2 gives a speed of 100 both ways. After a second x is 100
        // and y about 100 - 50 = 50; the tolerance leaves room for the stepping.
        body.add_impulse({200, 200});
        game.wait(1);
        EXPECT_NEAR(distance(ball.position, {100, 49}), 0, 2.1) << rate;
    }
    // A ball is inside the gate from x 30 to 70, many frames long, but counts once.
    EXPECT_EQ(counter.contacts, 2);
}

}  // namespace
}  // namespace pier
