// Taps and drags on the world, and the pearls that take a tap for themselves.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/survey.h"
#include "fishing/fishing_test.h"
#include "fishing/pearl.h"
#include "fishing/tap_feedback.h"
#include "fishing/touch_gather.h"
#include "ui/story/tutorial.h"

namespace pier {
namespace {

// Here y counts upwards from the bottom of the screen. The `tap` command counts it from the top,
// so points are turned over on their way between the two.
constexpr Vec2 kSea{400, 230};

class TapTest : public FishingTest {
protected:
    // A tap adds a tenth of a second to the gauge, which time leaves alone in a becalmed game, so
    // the gauge tells the taps: 0.3 makes 3. Rounding takes up the error of adding floats. A catch
    // on the way would spoil the count.
    static int taps_counted(int slot = 0) { return static_cast<int>(std::lround(fisher(slot).currentGageTime * 10)); }
    static Vec2 view() { return Camera::main->object().position; }
};

TEST_F(TapTest, ATapHelpsEveryoneWhoFishesAndLeavesNothingBehind) {
    begin_becalmed(crew_up_to(1));
    // Set in the running game rather than by a `given` command, this hires him without putting him
    // at his place.
    GameVar.F_2 = true;  // hired, but still on his way
    game.tap(kSea);
    run("see -0.1초");
    EXPECT_EQ(taps_counted(0), 1);
    EXPECT_EQ(taps_counted(1), 1);
    EXPECT_EQ(taps_counted(2), 0);
    EXPECT_LT(fisher(0).cooldownImg->color.a, 1);

    game.wait(1);
    EXPECT_EQ(fisher(0).cooldownImg->color, fisher(0).originalColor);
    EXPECT_TRUE(find_all<rock>().empty());
    EXPECT_TRUE(find_all<TouchEffect>().empty());
}

TEST_F(TapTest, AFingerThatMovesFarDragsInsteadOfTapping) {
    begin_becalmed();
    const Vec2 start = view();
    // A slip of 55 still counts as a tap and leaves the view alone; at 200 it is a drag, which
    // moves the view and adds no tap.
    game.drag(kSea, kSea - Vec2{55, 0});
    game.wait(1);
    EXPECT_EQ(taps_counted(), 1);
    EXPECT_EQ(view(), start);

    game.drag(kSea, kSea - Vec2{200, 0});
    game.wait(1);
    EXPECT_EQ(taps_counted(), 1);
    EXPECT_GT(view().x, start.x + 50);
}

TEST_F(TapTest, ThreeQuickTapsBlockDragsUntilTheComboEnds) {
    begin_becalmed();
    const Vec2 start = view();
    for (int i = 0; i < 3; ++i) game.tap(kSea);
    // The drag follows the third tap at once and must be ignored. After 0.6 seconds without a tap
    // the same drag works again.
    game.drag(kSea, kSea - Vec2{200, 0});
    game.wait(0.6);
    EXPECT_EQ(view(), start);
    game.drag(kSea, kSea - Vec2{200, 0});
    EXPECT_NE(view(), start);
}

TEST_F(TapTest, TheInterfaceAndItsWindowsKeepTouchesFromTheWorld) {
    begin_becalmed();
    const Vec2 start = view();
    // This finger comes down on the interface and leaves it for the sea. Where it came down
    // decides, so it may neither tap nor drag.
    game.drag({320, 40}, {150, 400});
    run("press pop_storage_show\nwait 0.5");
    game.tap({5, 400});
    game.drag(kSea, kSea - Vec2{200, 0});
    run("press pop_storage_x\nwait 0.5");
    EXPECT_EQ(taps_counted(), 0);
    EXPECT_EQ(view(), start);
}

TEST_F(TapTest, APlateOfTheDisplayKeepsItsTapsFromTheWorld) {
    begin_becalmed();
    // From the top left: the coins, the pearls, the rubies and the beam between them along the top; the freezer's and
    // the daily ladder's captions below their buttons; the crew, worker and completion counters with their icons.
    const std::pair<const char*, Vec2> plates[] = {
        {"coins", {150, 30}},       {"pearls", {400, 30}},          {"rubies", {560, 30}},
        {"beam", {300, 62}},        {"freezer caption", {44, 136}}, {"ladder caption", {597, 288}},
        {"crew", {372, 840}},       {"crew icon", {334, 840}},      {"workers", {470, 840}},
        {"completion", {570, 840}},
    };
    for (const auto& [plate, point] : plates) {
        run(fmt::format("tap {} {}", point.x, point.y));
        EXPECT_THAT(run("screen"), testing::Not(testing::HasSubstr("-0.1초"))) << plate;
        EXPECT_EQ(taps_counted(), 0) << plate;
        // The pause ends any combo, so that a point is tried with no taps pending from the one
        // before.
        game.wait(0.6);
    }
    // A tap that does count shows that the zeros above came from the plates and not from taps that
    // had stopped working.
    run(fmt::format("tap {} {}\nsee -0.1초", kSea.x, kScreenSize.y - kSea.y));
    EXPECT_EQ(taps_counted(), 1);
}

TEST_F(TapTest, APlateKeepsPressesFromThePearlBehindIt) {
    begin_becalmed();
    // With the collector off, nothing but a press could pay for the pearl this early.
    GameVar.isPearlAuto = false;
    GameVar.PEARL = 0;
    // A pearl thrown to just under the crew counter.
    const Vec2 under_plate = screen_to_world({372, kScreenSize.y - 840});
    manager().SpawnPearl(under_plate.x, under_plate.y, 0);
    game.wait(0.9);
    // A thrown pearl lands some way from where it was thrown, so once it is down it is put exactly
    // under the plate.
    the<pearl>().object().set_world_position(under_plate);
    run("tap 372 840\nwait 0.1");
    EXPECT_EQ(GameVar.PEARL, 0);
    EXPECT_EQ(taps_counted(), 0);
}

TEST_F(TapTest, TheAutomaticTapCountsFiveASecondEvenUnderAWindow) {
    begin_becalmed();
    run("press pop_storage_show");
    TouchGather& taps = the<TouchGather>();
    taps.auto_touch_start();
    // The second start must not set a second tapper going: two seconds at five taps make 10, not
    // 20. The second after the stop must add none.
    taps.auto_touch_start();
    game.wait(2);
    taps.auto_touch_stop();
    game.wait(1);
    EXPECT_EQ(taps_counted(), 10);
}

TEST_F(TapTest, APearlPaysOnceByPressCollectorOrTimer) {
    begin_becalmed(crew_up_to(1));
    const int full = GameVar.GetFisherPearl(1, true);
    const auto drop = [] {
        GameVar.PEARL = 0;
        manager().SpawnPearl(300, 300, 1);
    };

    drop();
    // The collector comes between 0.85 and 1.05 seconds after the throw. The 11 seconds that
    // follow run past the timer, which must not pay for the same pearl again.
    game.wait(0.85);
    EXPECT_EQ(GameVar.PEARL, 0);
    run("wait 0.2\nsee +" + std::to_string(full) + "\nwait 11");
    EXPECT_EQ(GameVar.PEARL, full);

    GameVar.isPearlAuto = false;
    drop();
    // Without the collector the timer pays at about ten seconds, and it pays the amount for a
    // pearl that was not picked up.
    game.wait(9.9);
    EXPECT_EQ(GameVar.PEARL, 0);
    game.wait(0.3);
    EXPECT_EQ(GameVar.PEARL, GameVar.GetFisherPearl(1, false));

    // A press pays the full amount even with the collector off, and waiting out the timer adds
    // nothing.
    drop();
    run("wait 0.3\npress pearl\nwait 11");
    EXPECT_EQ(GameVar.PEARL, full);
    EXPECT_EQ(taps_counted(), 0) << "the pearl took that tap";
    game.tap(kSea);
    EXPECT_EQ(taps_counted(), 1);
}

TEST_F(TapTest, APearlPaysWithoutItsText) {
    begin_becalmed();
    GameVar.PEARL = 0;
    manager().SpawnPearl(300, 300, 0);
    // The floating text is taken away before the pearl is collected, and the payment must not
    // depend on it.
    the<pearl>().plusOneTextPrefab = {};
    game.wait(1);
    EXPECT_EQ(GameVar.PEARL, GameVar.GetFisherPearl(0, true));
}

TEST_F(TapTest, PearlsAndFloatsLieInSightAndClearOfTheDisplay) {
    // The board of the small missions stands over the sea.
    begin_becalmed(crew_up_to(11) + "given SMALL_MISSION_INDEX 0");
    run("see 미션");
    for (int slot = 0; slot < kFisherCount; ++slot) {
        // The float is tested in screen coordinates, since the interface is laid over the screen
        // and not over the world.
        const Vec2 float_seen = world_to_screen(fisher(slot).bobberObj->world_position());
        EXPECT_TRUE(kScreen.contains(float_seen) && !is_over_interface(float_seen)) << slot;
        // Each drop lands at its own distance from the float. It is pressed, through the real hit test, as soon as it
        // is down, before the collector comes for it.
        for (int drop = 0; drop < 4; ++drop) {
            const Vec2 water = fisher(slot).spawnPoint->world_position();
            manager().SpawnPearl(water.x, water.y, slot);
            run("wait 0.85\npress pearl\nwait 0.1");
        }
    }
}

TEST_F(TapTest, TheTutorialsPearlComesWithTheThirdCatchAndWaitsForThePress) {
    begin_becalmed("given COMPLETE_TUTO 0");
    catch_one(0);
    run("wait 0.5\ntalk");
    catch_one(0);
    catch_one(0);
    // The count starts after the first talk, so two more catches bring no pearl and the next one
    // does.
    EXPECT_EQ(find_first<pearl>(), nullptr);
    catch_one(0);
    // Twenty seconds are twice the usual timer, yet the pearls still stand at the 10 the game
    // began with: neither collector nor timer may take this one, as the tutorial moves on by the
    // press.
    run("wait 20\nexpect PEARL 10\npress pearl");
    EXPECT_TRUE(TutorialManager::is_at(TutorialManager::kHearAboutLevels));
    EXPECT_GT(GameVar.PEARL, 10);
}

}  // namespace
}  // namespace pier
