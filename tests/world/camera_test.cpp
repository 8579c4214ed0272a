// The camera in the real scene: drags, the pinch, the ranges, focus spots and the factory's sound.
#include <gmock/gmock.h>

#include "core/game_var.h"
#include "fishing/fisher_manager.h"
#include "support/game_test.h"
#include "world/camera/camera_controller.h"
#include "world/camera/focus_spots.h"

namespace pier {
namespace {

using testing::HasSubstr;
using testing::Not;

class CameraTest : public GameTest {
protected:
    static CameraVerticalDrag& camera() { return CameraVerticalDrag::main(); }
    static Vec2 target() { return {camera().targetX, camera().targetY}; }
    static float zoom() { return Camera::main->zoom; }

    std::string sounds_on_going_to(float x) {
        camera().MoveToPosition(x, 0, 1);
        return run("wait 1\nsounds");
    }
};

TEST_F(CameraTest, ADragMovesTheTargetAtOnceAndCoastsToARest) {
    begin();
    camera().DragMove(-100);
    camera().DragMoveHorizontal(100);
    EXPECT_EQ(target(), Vec2(-100, 100));
    game.wait(2);
    // 500 units a second, running out at a rate of 15.
    EXPECT_NEAR(target().y, 133.3f, 0.1f);
    EXPECT_NEAR(target().x, -133.3f, 0.1f);
    EXPECT_LT(distance(camera().object().position, target()), 0.1f);

    camera().DragMove(-100);
    camera().StopCameraImmediately();
    game.wait(1);
    EXPECT_NEAR(target().y, 233.3f, 0.1f);
}

TEST_F(CameraTest, TheTutorialStopsDragsAndAFightStopsThePinchToo) {
    begin();
    GameVar.COMPLETE_TUTO = false;
    camera().DragMove(-100);
    game.pinch(100);
    EXPECT_EQ(target(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(zoom(), 1.08f);

    GameVar.COMPLETE_TUTO = true;
    fisher_manager::Instance->isBossMode = true;
    camera().DragMoveHorizontal(-100);
    game.pinch(100);
    EXPECT_EQ(target(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(zoom(), 1.08f);
}

TEST_F(CameraTest, ThePinchKeepsToItsBoundsAndDoesNotReachThroughAWindow) {
    begin();
    for (const auto& [pixels, expected] : {std::pair{5.0f, 1.0f}, {2000.0f, 1.6f}, {-2000.0f, 0.7f}}) {
        game.pinch(pixels);
        EXPECT_FLOAT_EQ(zoom(), expected) << pixels;
    }
    run("back\nwait 0.5\npinch 500");
    EXPECT_FLOAT_EQ(zoom(), 0.7f);
}

TEST_F(CameraTest, TheRangeWidensWithTheZoomButAMoveUsesTheOldRange) {
    begin();
    camera().MoveToPosition(928, 267, 1.3f);
    game.wait(1);
    EXPECT_EQ(target(), Vec2(750, 267));
    for (const auto& [factor, range] : {std::pair{0.7f, 750.0f}, {1.35f, 875.0f}, {1.7f, 1000.0f}, {2.0f, 1000.0f}}) {
        camera().MoveToPosition(0, 0, factor);
        game.frames(1);
        EXPECT_NEAR(camera().maxX, range, 0.01f) << factor;
    }
}

TEST_F(CameraTest, AFocusAndAPanelViewCanBeUndone) {
    begin();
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
    for (const auto& [name, spot] : cases) EXPECT_EQ(object_focus_spot(name), spot) << name;
    EXPECT_EQ(staff_focus_spot("fac_man_1_3"), Vec2(848, 297));
    EXPECT_EQ(staff_focus_spot("toilet"), Vec2());
}

}  // namespace
}  // namespace pier
