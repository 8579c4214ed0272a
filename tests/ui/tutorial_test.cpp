// The tutorial must lead to its end whatever the player does on the way.
#include "ui/story/tutorial.h"

#include <algorithm>
#include <array>

#include "core/game_var.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/survey.h"
#include "support/game_test.h"

namespace pier {
namespace {

// Steps count from zero and kMoves is indexed by them, so a new step needs its move at the same
// place. An entry left out at the end would become a null pointer without a compile error.
constexpr int kLastStep = TutorialManager::kHearSendOff;

// What ends each step.
constexpr std::array<const char*, kLastStep + 1> kMoves{
    "wait 3.5",
    "talk\nwait 11",
    "press pearl",
    "talk\nwait 1",
    "press OnFisherButton 0",
    "talk",
    "press OnFisherBgButton 0\nwait 0.5",
    "talk",
    "press pop_1_detail_x",
    "talk",
};

class Tutorial : public GameTest {
protected:
    Tutorial() { begin("given COMPLETE_TUTO 0\ngiven SMALL_MISSION_INDEX 1\ngiven lan English"); }

    static int step() { return TutorialManager::Instance->step; }
    static Object* hand() { return stage().find_named("tutorial_hand(Clone)"); }

    void play_until(int last) {
        // Play goes on from the current step and stops before running the move of the last one:
        // from 0, play_until(3) runs moves 0, 1 and 2. The check in each round catches a move that
        // advanced the lesson by none or by two. A failed ASSERT leaves only this helper, and the
        // caller carries on.
        for (int at = step(); at < last; ++at) {
            ASSERT_EQ(step(), at);
            run(kMoves[at]);
        }
    }
    void finish() {
        // One past the last step makes the final move run too. The step is not read again after
        // it, so nothing here depends on the manager outliving the tutorial.
        play_until(kLastStep + 1);
        EXPECT_TRUE(GameVar.COMPLETE_TUTO);
        EXPECT_FALSE(GameVar.POP_UP);
        EXPECT_FALSE(hand());
        run("wait 1\nsee Recruit 1 fisher");
    }
};

class TutorialStep : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(TutorialStep, ARestartBeginsItAgain) {
    play_until(GetParam());
    run("quit");
    relaunch();
    // This picks up from whatever step the new start stands at, and needs every remaining move to
    // work from there.
    finish();
}

// The freezer fills up meanwhile, and its notice must not push a lesson out of the window.
TEST_P(TutorialStep, TenIdleMinutesLoseNothing) {
    play_until(GetParam());
    // Ten frames a second cut the ten minutes from 36000 frames to 6000. The normal rate is
    // restored before the rest is played.
    run("fps 10\nwait 600\nfps 60");
    // Even steps from kLevelUp on wait for a press and show the hand, while odd ones wait for
    // talk. The pearl, step 2, is even too but comes earlier and has no hand.
    const bool hand_step = step() >= TutorialManager::kLevelUp && step() % 2 == 0;
    EXPECT_EQ(hand() != nullptr, hand_step);
    // On a step with a hand no lesson holds the window, so the freezer's notice has taken it and
    // must be talked away first.
    if (hand_step) run("see freezer\ntalk");
    finish();
}

// The end of Range is exclusive, so this runs steps 1 to kLastStep and leaves out step 0.
INSTANTIATE_TEST_SUITE_P(Each, TutorialStep, testing::Range(1, kLastStep + 1));

TEST_F(Tutorial, ThePearlIsInViewWhereverTheCameraWasDragged) {
    run("wait 3.5\ntalk\ndrag 600 500 100 500\ndrag 600 500 100 500\nwait 11");
    finish();
}

TEST_F(Tutorial, ThePearlCanBePressedWhereverAPinchTookTheView) {
    run("wait 3.5\ntalk\nwait 11");
    ASSERT_EQ(step(), TutorialManager::kTapPearl);
    // Here the view changes after the pearl step has begun, whereas the test above drags it while
    // the step is still on its way.
    run("pinch 400\nwait 0.5");
    finish();
}

TEST_F(Tutorial, AWindowLeftOpenOverThePearlCanStillBeClosed) {
    for (const std::string window : {"pop_env", "pop_dogam", "pop_upjuk"}) {
        run("wait 3.5\ntalk\npress " + window + "_show\nwait 11");
        ASSERT_EQ(step(), TutorialManager::kTapPearl);
        // Killing the game in mid-tutorial and launching it anew lets the next window be tried
        // from the first step.
        run("press " + window + "_x\npress pearl\nkill");
        relaunch();
    }
}

TEST_F(Tutorial, AHelpMarkDoesNotReplaceThePearlLesson) {
    run("wait 3.5\ntalk\npress pop_dogam_show\nwait 11\npress q_mark_1\nsee Try tapping the pearl");
}

TEST_F(Tutorial, ALevelUpBeforeTheHandComesLeavesNoHandOnTheButton) {
    play_until(TutorialManager::kHearAboutLevels);
    // The button is pressed 0.4 s after the talk, before the hand arrives. A hand that still came
    // after the step was over would show up within the following second.
    run("talk\nwait 0.4\npress OnFisherButton 0\nwait 1");
    EXPECT_FALSE(hand());
    run("talk");
    EXPECT_EQ(hand()->world_position().x, TutorialManager::Instance->slot_btn_obj->world_position().x);
}

TEST_F(Tutorial, AWindowOpenedOverTheLessonCoversTheHandUntilItCloses) {
    // Whether anything of the interface is drawn over the middle of the hand.
    const auto is_hand_covered = [] {
        const std::vector<Shown> shown = survey();
        // The survey is in drawing order, so whatever follows the hand's picture is drawn over it.
        // The hand must exist when this is called.
        const auto at = std::ranges::find(shown, hand()->find("ui_hand"), &Shown::object);
        const Vec2 middle = at->screen_bounds().centre();
        return std::any_of(std::next(at), shown.end(), [&](const Shown& over) {
            const Graphic* graphic = over.object->get<Graphic>();
            // A graphic that is transparent, by its own colour or by the alpha it is drawn with,
            // hides nothing and is passed over.
            return over.on_canvas && graphic && graphic->color.a > 0 && over.alpha > 0 &&
                   over.screen_bounds().contains(middle);
        });
    };
    for (const int lesson : {TutorialManager::kLevelUp, TutorialManager::kTapSlot}) {
        // In the second round play goes on from the first lesson, which opening and closing the
        // window must have left unfinished.
        play_until(lesson);
        run("wait 1");
        ASSERT_TRUE(hand());
        EXPECT_FALSE(is_hand_covered()) << lesson;
        run("press pop_env_show\nwait 0.5");
        EXPECT_TRUE(is_hand_covered()) << lesson;
        run("press pop_env_x\nwait 0.5");
        EXPECT_FALSE(is_hand_covered()) << lesson;
    }
}

}  // namespace
}  // namespace pier
