// The figures: their animations, walks, rods, lines and the main character's speeches.
#include "fishing/figure.h"

#include "core/game_var.h"
#include "engine/animator.h"
#include "engine/graphics/stroke.h"
#include "engine/graphics/text.h"
#include "engine/roster.h"
#include "fishing/fisher_manager.h"
#include "fishing/fishing_lines.h"
#include "fishing/talk_box.h"
#include "support/game_test.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Figures and their lines are found by slot. The frame counters also play the game forward, so
// each call in a test starts where the last one stopped.
class FigureTest : public GameTest {
protected:
    static kim& figure(int slot) { return *the<fisher_manager>().fishers[slot].characterObj->get<kim>(); }
    static Object& line(int slot) { return *the<fishing_line_manager>().object().find(figure_name(slot)); }

    // Frames until the condition holds, or -1 when it does not within a minute.
    int frames_until(const std::function<bool()>& condition) {
        // The condition is tested before the first frame, so one that already holds gives 0. The
        // 3600 frames are a minute at 60 a second.
        for (int frame = 0; frame < 3600; ++frame, game.frames(1)) {
            if (condition()) return frame;
        }
        return -1;
    }
    int frames_until_state(const kim& figure, std::string_view state) {
        return frames_until([&] { return figure.kim_animator->state() == state; });
    }
};

TEST_F(FigureTest, TheLineShowsFromTheBiteToTheCatch) {
    begin();
    // Rules out the -1 of a timeout; going on without the state would make the later counts
    // meaningless.
    ASSERT_GE(frames_until_state(figure(0), "catch"), 0);
    EXPECT_FALSE(line(0).is_active());

    game.frames(15);
    figure(0).f_hit_to_catch();  // a second full gauge does not begin the heave again
    // The heave takes 30 frames, of which 15 have passed. Had the second hit restarted it, about
    // 30 would remain and the tolerance of 2 would fail.
    EXPECT_NEAR(frames_until_state(figure(0), "fishing_idle"), 15, 2);
    EXPECT_NEAR(frames_until([] { return figure(0).myBobber->is_active(); }), 8, 2);
    EXPECT_FALSE(line(0).is_active());

    ASSERT_GE(frames_until_state(figure(0), "fishing_hit"), 0);
    EXPECT_TRUE(line(0).is_active());
}

TEST_F(FigureTest, AFriendWalksInEmptyHandedAndStopsBesideTheMainCharacter) {
    begin();
    // Hired directly, without the crew panel, so the walk can be tested without pearls or earlier
    // friends.
    GameVar.F_7 = true;
    the<UIManager>().SpawnFisher(7);
    ASSERT_GE(frames_until_state(figure(7), "run"), 0);
    EXPECT_FALSE(figure(7).astickman->rods[0]->is_active());
    // The walk takes 3.84 s, about 230 frames.
    EXPECT_NEAR(frames_until_state(figure(7), "stand_idle"), 3.84 * 60, 2);

    const Affine look = figure(7).astickman->object().to_world();
    // The drawn figure is measured, not the fisher's own object: during the visit the two are
    // apart, and they coincide again only after the talk.
    EXPECT_LT(look.origin.x, figure(0).object().world_position().x - 50);
    EXPECT_GT(look.x_axis.x, 0) << "he faces the way he walked";

    run("wait 1\ntalk");
    EXPECT_TRUE(figure(7).astickman->rods[0]->is_active());
    EXPECT_EQ(figure(7).astickman->object().world_position(), figure(7).object().world_position());
}

TEST_F(FigureTest, TheThirdFisherMakesRoomForAVisitor) {
    begin("given FLOOR_1F 1\ngiven F_1 1\ngiven F_2 1");
    // The step aside exists in the pose, not in the fisher's own position. The poses are run
    // first, or the mirror would still hold the place of an earlier frame.
    const auto drawn_x = [](const Object& who) {
        roster.run_poses();
        return who.find("stickman")->find("mirror")->world_position().x;
    };
    const float home = drawn_x(figure(2).object());
    the<UIManager>().SpawnFisher(kMayorIndex);
    game.wait(8);
    EXPECT_GT(drawn_x(*the<fisher_manager>().mayer) - drawn_x(figure(2).object()), 70);
    run("talk\nwait 1");
    // Compared exactly, so that repeated visits cannot make him drift.
    EXPECT_EQ(drawn_x(figure(2).object()), home);
}

TEST_F(FigureTest, TheMayorStepsOutOfTheCarOnEveryVisit) {
    begin();
    const Object& mayor = *the<fisher_manager>().mayer;
    // The second visit shows that the first one put the mayor back at his starting point.
    for (int visit = 0; visit < 2; ++visit) {
        the<UIManager>().SpawnFisher(kMayorIndex);
        ASSERT_GE(frames_until([&] { return mayor.is_active(); }), 0);
        // Checked on the first frame he is visible, before he has walked away from the car.
        EXPECT_LT(mayor.position.x, -360);
        run("wait 5\ntalk\nwait 1");
        EXPECT_FALSE(mayor.is_active());
    }
}

TEST_F(FigureTest, AFriendSavedBeforeHisArrivalHasHisGearAfterARestart) {
    // F_1 without F_1_ACTIVE is the state saved between the hire and the introduction.
    begin("given F_1 1\ngiven Fisher_Rod_LV1 4\ngiven Fisher_Hat_LV1 5");
    const stickman& look = *figure(1).astickman;
    // Rod level 4 shows the rod at index 3 and hides the other four; hat level 5 shows the hat at
    // index 3.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(look.rods[i]->is_active(), i == 3);
    EXPECT_EQ(look.rod_spot->position, Vec2(0.849f, -0.081f));
    EXPECT_TRUE(look.hats[3]->is_active());
}

TEST_F(FigureTest, ABossDrawsTheLinesOfTheHiredAndLeavesTheUpperOnesUnseen) {
    begin("given F_1 1\ngiven F_6 1");
    auto& lines = the<fishing_line_manager>();
    Object& boss = stage().scene().add_child("boss");
    lines.SetAllEndPoint(&boss);
    lines.SetAllLineVisible(true);
    // Asking for all lines must still leave out the slots that are not hired; here 0, 1 and 6 are.
    for (int slot = 0; slot < kFisherCount; ++slot) EXPECT_EQ(line(slot).is_active(), GameVar.hired(slot)) << slot;
    EXPECT_EQ(line(6).get<FishingLine>()->endPoint, &boss);
    // The line of an upper fisher is faintly visible in a fight and has to be fully transparent
    // again after the reset, while slot 1 keeps his.
    EXPECT_FLOAT_EQ(line(6).get<Stroke>()->color.a, 119.0f / 255);

    lines.ResetAllEndPoint();
    EXPECT_EQ(line(6).get<FishingLine>()->endPoint.get(), the<fisher_manager>().fishers[6].spawnPoint.get());
    EXPECT_EQ(line(6).get<Stroke>()->color.a, 0);
    EXPECT_GT(line(1).get<Stroke>()->color.a, 0);
}

TEST_F(FigureTest, TheMainCharacterSpeaksNowAndThenButNotInAFight) {
    begin();
    const Object& bubble = *figure(0).talkBox;
    const int first = frames_until([&] { return bubble.is_active(); });
    // Between 28 and 50 s, which is 1680 to 3000 frames and so within the minute that frames_until
    // waits.
    EXPECT_GE(first, 28 * 60);
    EXPECT_LE(first, 50 * 60);
    EXPECT_NEAR(frames_until([&] { return !bubble.is_active(); }), 3.2 * 60, 4);

    the<fisher_manager>().isBossMode = true;
    // Called directly, since waiting for a speech that must not come would prove little.
    figure(0).ShowRandomSpeech();
    EXPECT_FALSE(bubble.is_active());
}

TEST_F(FigureTest, EverySpeechFitsTheBubble) {
    begin();
    // Opens the bubble, so that the texts set below are really laid out and drawn.
    figure(0).ShowRandomSpeech();
    const auto& box = the<talk_box>();
    for (const talk_box::Lines lines : {box.lines_kr, box.lines_en, box.lines_jp}) {
        EXPECT_EQ(lines.size(), 20u);
        for (const char* speech : lines) {
            box.speechText->set_text(speech);
            // Drawing the screen is the check itself: it fails on a text that overflows.
            run("screen");
        }
    }
}

}  // namespace
}  // namespace pier
