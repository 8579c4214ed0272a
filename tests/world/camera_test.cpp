// The camera in the real scene: drags, the pinch, the ranges, focus spots and the factory's sound.
#include <gmock/gmock.h>

#include "core/game_var.h"
#include "engine/input.h"
#include "fishing/fisher_manager.h"
#include "support/game_test.h"
#include "world/camera/camera_controller.h"
#include "world/camera/focus_spots.h"

namespace pier {
namespace {

using testing::HasSubstr;
using testing::Not;

// Each test calls begin before it touches the camera, because camera() hands out the running
// game's own object. The target is where the view is heading; the camera object may stand
// elsewhere until frames have run.
class CameraTest : public GameTest {
protected:
    static CameraVerticalDrag& camera() { return CameraVerticalDrag::main(); }
    static Vec2 target() { return {camera().targetX, camera().targetY}; }
    static float zoom() { return Camera::main->zoom; }

    // Moves to x at zoom 1, waits a second and returns the sounds heard. The factory test needs
    // each reading to leave out what an earlier one returned, so a call whose result is dropped
    // still matters.
    std::string sounds_on_going_to(float x) {
        camera().MoveToPosition(x, 0, 1);
        return run("wait 1\nsounds");
    }
};

TEST_F(CameraTest, ADragMovesTheTargetAtOnceAndCoastsToARest) {
    begin();
    camera().DragMove(-100);
    camera().DragMoveHorizontal(100);
    // The view moves against the drag: -100 raises y by 100 and +100 lowers x by 100, before a
    // frame has run.
    EXPECT_EQ(target(), Vec2(-100, 100));
    game.wait(2);
    // 500 units a second, running out at a rate of 15.
    EXPECT_NEAR(target().y, 133.3f, 0.1f);
    // Coasting adds 500 / 15, about 33.3, to the 100 already moved.
    EXPECT_NEAR(target().x, -133.3f, 0.1f);
    EXPECT_LT(distance(camera().object().position, target()), 0.1f);

    camera().DragMove(-100);
    // Stopping drops the coasting but keeps the drag: 133.3 + 100 is 233.3, where a coast would
    // add 33.3 more.
    camera().StopCameraImmediately();
    game.wait(1);
    EXPECT_NEAR(target().y, 233.3f, 0.1f);
}

TEST_F(CameraTest, TheTutorialStopsDragsAndAFightStopsThePinchToo) {
    begin();
    GameVar.COMPLETE_TUTO = false;
    camera().DragMove(-100);
    EXPECT_EQ(target(), Vec2(0, 0));
    game.pinch(100);
    // The pinch still works in the tutorial: 100 pixels add 0.08, or 0.0008 a pixel.
    EXPECT_FLOAT_EQ(zoom(), 1.08f);

    GameVar.COMPLETE_TUTO = true;
    fisher_manager::Instance->isBossMode = true;
    const Vec2 before = target();
    camera().DragMoveHorizontal(-100);
    game.pinch(100);
    EXPECT_EQ(target(), before);
    EXPECT_FLOAT_EQ(zoom(), 1.08f);
}

TEST_F(CameraTest, ThePinchKeepsToItsBoundsAndDoesNotReachThroughAWindow) {
    begin();
    // Each pinch starts from the zoom the one before it left. Five pixels would add 0.004 but are
    // ignored; 2000 would give 2.6 and stop at 1.6; -2000 would then give 0 and stop at 0.7.
    for (const auto& [pixels, expected] : {std::pair{5.0f, 1.0f}, {2000.0f, 1.6f}, {-2000.0f, 0.7f}}) {
        game.pinch(pixels);
        EXPECT_FLOAT_EQ(zoom(), expected) << pixels;
    }
    // Unhindered, 500 pixels would lift the zoom from 0.7 to 1.1.
    run("back\nwait 0.5\npinch 500");
    EXPECT_FLOAT_EQ(zoom(), 0.7f);
}

TEST_F(CameraTest, TheWheelAndThePinchKeepTheWorldWhereTheyZoom) {
    begin();
    // Points from the top left: the house, the upper left, the sea and the right of the house.
    const std::pair<std::string, Vec2> zooms[] = {{"wheel 320 300 2", {320, 300}},
                                                  {"wheel 100 800 -1", {100, 800}},
                                                  {"pinch 150 500 200", {500, 200}},
                                                  {"pinch -150 200 600", {200, 600}}};
    for (const auto& [command, point] : zooms) {
        camera().MoveToPosition(200, 300, 1);
        game.wait(1);
        // The commands count y from the top and screen_to_world counts it from the bottom, hence
        // the flip.
        const Vec2 pointer{point.x, kScreenSize.y - point.y};
        const Vec2 held = screen_to_world(pointer);
        run(command);
        // A zoom that did nothing would hold the point trivially, so a change is demanded first.
        EXPECT_NE(zoom(), 1) << command;
        EXPECT_LT(distance(screen_to_world(pointer), held), 0.5f) << command;
        game.wait(1);
        EXPECT_LT(distance(screen_to_world(pointer), held), 0.5f) << command;
    }

    // Two fingers of a touch screen, spreading about a point over the factory's door.
    camera().MoveToPosition(200, 300, 1);
    game.wait(1);
    const Vec2 between{460, 380};
    const Vec2 under = screen_to_world(between);
    // The fingers start 100 pixels apart and spread to 180 about a fixed middle.
    for (int finger : {1, 2})
        input.feed_touch(finger, TouchPhase::Began, between + Vec2{finger == 1 ? -50.0f : 50.0f, 0});
    game.frames(1);
    for (float apart = 60; apart <= 90; apart += 10) {
        input.feed_touch(1, TouchPhase::Moved, between - Vec2{apart, 0});
        input.feed_touch(2, TouchPhase::Moved, between + Vec2{apart, 0});
        game.frames(1);
    }
    for (int finger : {1, 2}) input.feed_touch(finger, TouchPhase::Ended, between);
    game.wait(1);
    EXPECT_GT(zoom(), 1.05f);
    EXPECT_LT(distance(screen_to_world(between), under), 0.5f);

    // At the left end of its range the view cannot follow: it slides back in, and the point with it.
    camera().MoveToPosition(-450, 300, 1);
    game.wait(1);
    const Vec2 pointer{500, 480};
    const Vec2 held = screen_to_world(pointer);
    run("wheel 500 480 -2");
    game.wait(1);
    EXPECT_FLOAT_EQ(zoom(), 0.84f);
    EXPECT_EQ(target().x, camera().minX);
    EXPECT_NEAR(screen_to_world(pointer).y, held.y, 0.5f);
    // A point 500 pixels from the left edge lies 500 units from it at zoom 1 and 500 / 0.84, about
    // 595.2, at 0.84. With that edge held still, the point shifts by about 95.2.
    EXPECT_NEAR(screen_to_world(pointer).x - held.x, 500 / 0.84f - 500, 0.5f);
}

TEST_F(CameraTest, TheRangeWidensWithTheZoomButAMoveUsesTheOldRange) {
    begin();
    camera().MoveToPosition(928, 267, 1.3f);
    game.wait(1);
    // The move asks for 928 but is held to 750, the limit at the old zoom of 1, although 1.3
    // allows more once it applies.
    EXPECT_EQ(target(), Vec2(750, 267));
    // The limit grows evenly from 750 at zoom 1 to 1000 at 1.7, so 1.35, halfway, gives 875.
    // Outside that span it stays at its end values.
    for (const auto& [factor, range] : {std::pair{0.7f, 750.0f}, {1.35f, 875.0f}, {1.7f, 1000.0f}, {2.0f, 1000.0f}}) {
        camera().MoveToPosition(0, 0, factor);
        game.frames(1);
        EXPECT_NEAR(camera().maxX, range, 0.01f) << factor;
    }
}

TEST_F(CameraTest, AFocusAndAPanelViewCanBeUndone) {
    begin();
    // With no focus to undo, a restore must leave the zoom alone.
    camera().RestoreCamera(0.1f);
    game.wait(0.5);
    EXPECT_EQ(zoom(), 1);

    camera().MoveToPosition(40, 300, 1);
    camera().FocusWithZoom("fac_man_2_1", 1.7f, 0.6f);
    game.wait(1);
    EXPECT_EQ(target(), Vec2(553, 575));
    EXPECT_FLOAT_EQ(zoom(), 1.7f);
    camera().RestoreCamera(0.2f);
    game.wait(1);
    EXPECT_EQ(target(), Vec2(40, 300));
    EXPECT_FLOAT_EQ(zoom(), 1);

    camera().FocusOnCharacterForPopup({});
    EXPECT_LT(target().y, 0);
    camera().DragMove(-50);
    camera().DragMoveHorizontal(-50);
    // Only the height comes back: y returns to 300, while x keeps the drag made under the panel,
    // 40 + 50 = 90.
    camera().RestorePreviousPosition();
    EXPECT_EQ(target(), Vec2(90, 300));
}

TEST_F(CameraTest, APanelLeavesTheFirstFloorInViewAtAnyZoom) {
    begin();
    for (const float factor : {0.7f, 1.0f, 1.7f}) {
        camera().MoveToPosition(0, 900, factor);
        game.frames(1);
        camera().FocusOnCharacterForPopup({});
        game.wait(1);
        EXPECT_NEAR(world_to_screen({0, 524}).y, 640, 90) << factor;
    }
}

TEST_F(CameraTest, TheFactoryIsHeardOnComingNearAtMostEveryThirtySeconds) {
    begin();
    EXPECT_THAT(sounds_on_going_to(700), Not(HasSubstr("factory")));
    sounds_on_going_to(0);
    GameVar.FACTORY_1F = true;
    EXPECT_THAT(sounds_on_going_to(700), HasSubstr("factory"));
    sounds_on_going_to(0);
    EXPECT_THAT(sounds_on_going_to(700), Not(HasSubstr("factory")));
    // Staying near past the thirty seconds is not enough; the camera must leave and come near
    // again.
    EXPECT_THAT(run("wait 30\nsounds"), Not(HasSubstr("factory")));
    sounds_on_going_to(0);
    EXPECT_THAT(sounds_on_going_to(700), HasSubstr("factory"));
}

TEST(FocusSpots, NamesLeadToTheirSpots) {
    const std::pair<const char*, Vec2> cases[] = {{"fish_store", {-300, 321}},
                                                  {"fish_store_1", {-450, 321}},
                                                  {"table_1_3", {848, 297}},
                                                  {"table_2_3", {750, 575}},
                                                  {"table_4_2", {707, 1138}},
                                                  {"table_5_1", {}},
                                                  {"table_", {}},
                                                  {"fac_man_1_1", {}}};
    // A zero vector means that no spot was found: an unknown floor, a cut-off name or a staff name
    // given to the object lookup.
    for (const auto& [name, spot] : cases) EXPECT_EQ(object_focus_spot(name), spot) << name;
    EXPECT_EQ(staff_focus_spot("fac_man_1_3"), Vec2(848, 297));
    EXPECT_EQ(staff_focus_spot("toilet"), Vec2());
}

}  // namespace
}  // namespace pier
