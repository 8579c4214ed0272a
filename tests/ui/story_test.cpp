// The dialogue windows, what closing them does, the endings and the goal banner.
#include <fmt/core.h>

#include "core/game_var.h"
#include "engine/defects.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text.h"
#include "fishing/fisher_manager.h"
#include "support/game_test.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/dialogue_scripts.h"
#include "ui/story/dialogue_window.h"

namespace pier {
namespace {

class Story : public GameTest {
protected:
    static UIManager& hub() { return the<UIManager>(); }
    // Both dereferences are unchecked: the hub must hold its window object, so a game has to be
    // running before this is called.
    static pop_convers& main_window() { return *hub().pop_convers->get<pop_convers>(); }
    static Object& mayor() { return *fisher_manager::Instance->mayer; }

    // From the moment he is sent for until he has had his say.
    void receive_mayor(const std::string& first_words) {
        // The waits follow his visit: at 2.7 s he is out but still left of x 0 and the hadan
        // button is hidden, and 5 s later his words must be on screen. Talking them through sends
        // him away and brings the button back.
        run("wait 2.7");
        EXPECT_TRUE(mayor().is_active());
        EXPECT_LT(mayor().world_position().x, 0) << "he steps out of the car";
        EXPECT_FALSE(hub().hadan_btn_t->is_active());
        run("wait 5\nsee " + first_words + "\ntalk");
        EXPECT_FALSE(mayor().is_active());
        EXPECT_TRUE(hub().hadan_btn_t->is_active());
    }
    static void close_trophy_of_boss(int index) {
        // The index is set before the trophy closes, in place of a real catch; the tests below use
        // it to choose which ending follows.
        GameVar.boss_index = index;
        hub().pop_get_boss_x();
    }
    static std::string mayors_first_line(bool ending_1, bool ending_2) {
        // The words are the English ones, so a test that looks for them must start the game in
        // English. The pair of endings must have a dialogue, as the result is dereferenced at
        // once.
        return find_mayor_dialogue(ending_1, ending_2, false)->lines.front().english;
    }
};

TEST_F(Story, EveryLineFitsItsWindowUnshrunkInEveryLanguage) {
    begin();
    hub().show_dialog(kCompletionHelp);
    run("wait 0.2");
    Text& text = *main_window().dialogueText;
    for (const Dialogue& dialogue : all_dialogues()) {
        for (const DialogueLine& line : dialogue.lines) {
            for (const char* words : {line.korean, line.english, line.japanese}) {
                // The words are put straight into the open window's text, so they are measured
                // with its real box and style. A typeset size below the style's size means that
                // the line had to be shrunk to fit.
                text.set_text(words);
                EXPECT_EQ(text.typeset().size, text.style().size) << words;
            }
        }
    }
    EXPECT_EQ(take_defects(), std::vector<std::string>{});
}

TEST_F(Story, TheHandBlinksOverTheFirstDialogueUntilItIsTapped) {
    begin("given SEE_STORY_START 0");
    // Single frames are stepped so that the blinking below is timed from the very frame the window
    // opens. The count of 600, ten seconds at 60 frames a second, keeps a window that never comes
    // from hanging the test.
    for (int frame = 0; frame < 600 && !pop_convers::is_main_window_open(); ++frame) game.frames(1);
    const Handle<Object> hand = main_window().first_finger;
    for (const bool shown : {true, false, true}) {
        // Samples fall at 0.55, 1.1 and 1.65 s after the opening, just past each half second, and
        // must find the hand shown, hidden and shown.
        run("wait 0.55");
        EXPECT_EQ(hand->is_active(), shown);
    }
    run("press OnClick\nwait 1.1");
    EXPECT_FALSE(hand->is_active());
    run("talk\nwait 3");
    // The hand must by now be destroyed, not just hidden. A handle can tell this, where a plain
    // pointer would dangle.
    EXPECT_FALSE(hand);
}

TEST_F(Story, ATapAnywhereAdvancesAndReachesNothingBehind) {
    begin();
    hub().show_dialog(1002);
    EXPECT_TRUE(GameVar.POP_UP);
    // Two taps away from the text move the index from 0 to 2, and the third closes the window.
    // That the hadan panel stays shut shows that no tap went through.
    run("tap 64 915\ntap 595 110");
    EXPECT_EQ(main_window().currentIndex, 2);
    run("tap 64 915");
    EXPECT_FALSE(pop_convers::is_main_window_open());
    EXPECT_FALSE(hub().is_hadanpop_active());
    EXPECT_FALSE(GameVar.POP_UP);
    EXPECT_THROW(run("talk"), std::runtime_error);

    hub().show_dialog(777);
    EXPECT_FALSE(pop_convers::is_main_window_open()) << "a number without lines closes at once";
}

TEST_F(Story, ATestOfferWaitsForAnAnswerAndChargesOnlyForYes) {
    begin("given lan English\ngiven JEWEL 9");
    GameVar.TEST_SELECT_FLOOR = 3;
    hub().show_dialog(1012);
    // Nine rubies do not cover the price of ten. The tap beside the buttons must leave the offer
    // standing, btn_2 accepts and is refused, and btn_1 closes the window with the nine untouched.
    run("talk\ntap 500 200\nsee x 10\npress btn_2\nwait 0.3\nsee Not Enough Rubies\npress btn_1\nexpect JEWEL 9");
    EXPECT_FALSE(pop_convers::is_main_window_open());

    GameVar.JEWEL = 10;
    hub().show_dialog(1012);
    // The price must not show before the offer itself is reached. With exactly ten rubies the
    // answer succeeds and leaves 0, so the boundary case counts as enough.
    run("unseen x 10\ntalk\npress btn_2\nexpect JEWEL 0\nwait 2");
    EXPECT_TRUE(hub().pop_test->is_active());
    EXPECT_FALSE(GameVar.POP_UP);
    EXPECT_NEAR(distance(Camera::main->object().world_position(), {663, 983}), 0, 1);
    EXPECT_NEAR(Camera::main->zoom, 1.3, 0.01);
}

TEST_F(Story, TheMayorPermitsBuildingAndReturnsAfterTwoOfTheThreeEndings) {
    begin("given lan English\ngiven F_1 1");
    run("press pop_3_show");
    receive_mayor(mayors_first_line(false, false));
    run("wait 0.3\nsee Permit granted\nexpect FIRST_STRUCT_START 1");

    GameVar.ENDING_1 = true;
    GameVar.TEST_SELECT_FLOOR = 4;
    hub().pop_get_test_show();
    run("wait 0.5\npress get_btn\nwait 3.1\ntalk");
    receive_mayor(mayors_first_line(true, false));
    run("wait 0.3\nsee New deep-sea fish");

    // Boss 5 leads to the second ending, after which the mayor calls again with the line for both
    // endings.
    close_trophy_of_boss(5);
    run("wait 1.6\ntalk");
    receive_mayor(mayors_first_line(true, true));

    close_trophy_of_boss(7);
    // After boss 7 nobody may come. Eight seconds outlast the 7.7 s that receive_mayor allows for
    // a visit, so a mayor sent by mistake would have a window open by now.
    run("wait 1.6\ntalk\nwait 8");
    EXPECT_TRUE(find_all<pop_convers>().empty());
    EXPECT_FALSE(GameVar.POP_UP);
}

TEST_F(Story, AnEndingWaitsForAFriendWhoIsStillArriving) {
    begin("given lan English\ngiven PEARL 1000\ngiven ENDING_1 1");
    // The ending is asked for before the friend is recruited. Its window must hold back during his
    // arrival and open within 0.2 s once his own talk is through.
    hub().first_ending_show();
    run("press pop_1_show\nwait 0.5\npress OnFisherButton 1\nwait 8");
    EXPECT_FALSE(pop_convers::is_main_window_open());
    run("talk\nexpect F_1_ACTIVE 1\nwait 0.2");
    EXPECT_EQ(main_window().convers_sort, kFirstEnding);
}

TEST_F(Story, TheBannerNamesTheNextGoalOnceARun) {
    const std::pair<const char*, const char*> stages[] = {
        {"COMPLETE_TUTO", "floor 1"},          {"FACTORY_1F_PASS", "floor 2"},   {"FACTORY_2F_PASS", "floor 3"},
        {"FACTORY_3F_PASS", "floor 4"},        {"FACTORY_4F_PASS", "best fish"}, {"ENDING_1", "two deep-sea fish"},
        {"ENDING_2", "two deep-sea monsters"},
    };
    for (const auto& [flag, goal] : stages) {
        begin(fmt::format("given lan English\ngiven {} 1", flag));
        hub().show_big_mission();
        run(fmt::format("wait 1\nsee {}\nwait 12", goal));
        // The first banner has had 12 s to leave, so a goal seen after this second call could only
        // be a new banner.
        hub().show_big_mission();
        run("wait 1\nunseen Next Goal\nkill");
    }
    // The second case puts ENDING_3 back to 0, so that the mission index alone must keep the
    // banner away.
    for (const char* reason : {"given ENDING_3 1", "given ENDING_3 0\ngiven SMALL_MISSION_INDEX 6"}) {
        begin(reason);
        hub().show_big_mission();
        run("wait 1\nunseen Next Goal\nkill");
    }
}

}  // namespace
}  // namespace pier
