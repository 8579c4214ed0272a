/*
 * Drives the whole game through short scripts and checks texts, sounds, toasts, saving and timers.
 * run() carries out its lines in order, so a given placed before launch is there when the game
 * starts, and GameVar or a singleton is read directly afterwards. A kill followed by a launch
 * shows what was really stored. The fixture names are aliases of GameTest.
 */
#include <set>

#include "core/fx/effect_manager.h"
#include "core/fx/feedback.h"
#include "core/fx/sound_manager.h"
#include "core/game_manager.h"
#include "core/game_var.h"
#include "core/stored_time.h"
#include "core/title.h"
#include "engine/defects.h"
#include "engine/services/services.h"
#include "support/game_test.h"

namespace pier {
namespace {

using Texts = GameTest;
using Sounds = GameTest;
using MainLoop = GameTest;

// Defects are taken after each row, so a complaint is reported with the Korean key that caused it.
TEST_F(Texts, EveryKeyStandsOnceAndEveryCharacterHasAGlyph) {
    std::set<std::string_view> keys;
    for (const TextRow& row : all_text_rows()) {
        EXPECT_TRUE(keys.insert(row.korean).second) << row.korean;
        for (const char* text : {row.korean, row.english, row.japanese}) typeset(text, {}, {});
        EXPECT_TRUE(take_defects().empty()) << row.korean;
    }
}

TEST_F(Texts, TheSavedLanguageDecidesAndOnlyAnEmptyOneAsksTheDevice) {
    game.desktop.device_language = "Japanese";
    run("launch\nexpect lan Korean");
    EXPECT_EQ(tr("소형어 공장 거래처 찾기"), "소형어 공장\n거래처 찾기");
    run("kill\ngiven lan\nlaunch\nexpect lan Japanese");
    EXPECT_EQ(tr("초"), "秒");
    run("kill\ngiven lan French\nlaunch\npress title_touch\nwait 1");
    // French has no column in the rows, so 초 gives "s" and 개 gives nothing. With its trailing
    // space, "초 " is an unknown key and comes back as it stands.
    EXPECT_EQ(tr("초") + tr("개") + tr("초 "), "s초 ");
}

TEST_F(Sounds, APitchSoundSwingsBetweenOneAndThreeAndSkipsQuickRepeats) {
    run("launch\nwait 1\nsounds");
    std::vector<float> pitches;
    // The second play of a round falls in the same frame and is dropped, so 42 rounds leave 42
    // sounds.
    for (int i = 0; i < 42; ++i) {
        play("pop");
        play("pop");
        game.wait(0.1);
    }
    for (const auto& played : game.audio.take_played()) {
        if (played.clip == "pop") pitches.push_back(played.settings.pitch);
    }
    ASSERT_EQ(pitches.size(), 42u);
    // The pitch moves by 0.1 a play: 20 steps lift it from 1.0 to 3.0, the next turns down to 2.9,
    // and step 40 is back at 1.0.
    for (const auto& [index, pitch] : {std::pair{0, 1.0}, {1, 1.1}, {20, 3.0}, {21, 2.9}, {40, 1.0}, {41, 1.1}}) {
        EXPECT_NEAR(pitches[index], pitch, 1e-4) << index;
    }
}

TEST_F(Sounds, EveryTemplateHasItsClipAndCopiesClearThemselvesAway) {
    run("launch");
    SoundManager& manager = *SoundManager::GetInstance();
    for (const auto* list : {&manager.NormalSoundList, &manager.PitchSoundList}) {
        for (const Template& sound : *list) EXPECT_TRUE(manager.PlaySound(sound.name, false)) << sound.name;
    }
    EXPECT_EQ(manager.object().children().size(), 50u);
    run("wait 0.6");
    GameVar.EFFECT_SOUND = false;
    EXPECT_FALSE(manager.PlaySound("button", false));
    EXPECT_TRUE(manager.object().children().empty());
}

TEST_F(Sounds, TheMusicChannelFadesInStopsAndStartsAgain) {
    run("launch");
    SoundManager& manager = *SoundManager::GetInstance();
    manager.PlayBGM("train");
    run("wait 0.5");
    const AudioSource& music = *manager.BGM->get<AudioSource>();
    EXPECT_NEAR(music.voice.volume, 0.5, 0.05);
    manager.PlayBGM("train");
    // Playing the same piece again stops it. BGM is null by then, so the source is read through
    // the reference taken earlier.
    EXPECT_FALSE(music.is_playing() || manager.BGM);
    manager.PlayBGM("train");
    EXPECT_TRUE(manager.BGM);
}

TEST_F(MainLoop, ToastsPileUpAndEachGoesInItsOwnTime) {
    begin();
    toast("first");
    run("wait 1");
    toast("second");
    run("wait 0.5\nsee first\nsee second\nwait 0.4\nunseen first\nsee second\nwait 1.7");
    EXPECT_TRUE(stage().root().get_all_below<CtrMomentMessagePop>().empty());
}

TEST_F(MainLoop, TheTitleHoldsTheModalFlagForEightTenthsOfASecond) {
    run("given SEE_STORY_START 1\nlaunch\npress title_touch\nwait 0.75");
    EXPECT_TRUE(GameVar.POP_UP);
    run("wait 0.1");
    EXPECT_FALSE(GameVar.POP_UP || find_first<Title>());
    EXPECT_EQ(GameVar.car_pos_y, 505);
}

TEST_F(MainLoop, SavesEachMinuteOfGameTimeAndWhenTheFocusIsLost) {
    const auto rubies_after_a_kill = [&] {
        run("kill\nlaunch");
        return GameVar.JEWEL;
    };
    run("launch");
    GameVar.JEWEL = 1;
    // 59 seconds of play and 5 of pause make 64, yet nothing is saved: a pause does not count
    // towards the minute.
    run("wait 59");
    the<GameManager>().Pause();
    run("wait 5");
    EXPECT_EQ(rubies_after_a_kill(), 0);
    GameVar.JEWEL = 2;
    run("wait 60.1");
    EXPECT_EQ(rubies_after_a_kill(), 2);
    GameVar.JEWEL = 3;
    game.engine().set_focused(false);
    EXPECT_EQ(rubies_after_a_kill(), 3);
}

TEST_F(MainLoop, BuffsRunDownAndProficiencyStopsAtItsLimit) {
    run("given remain_time_power 2\ngiven wait_time_pearl 1\ngiven upgradeTimers3 5399\nlaunch\nwait 2.1");
    EXPECT_EQ(GameVar.isPowerBoost, 3);
    // Three seconds on, the timer that began at 5399 stands at 5400, not 5402.
    run("wait 1\nexpect isPowerBoost 2\nexpect wait_time_pearl 0\nexpect upgradeTimers3 5400");
}

TEST_F(MainLoop, LeavingThroughTheDialogWritesItsTimes) {
    run("launch\nback\npress Exit\nwait 0.1");
    EXPECT_FALSE(game.is_running());
    EXPECT_EQ(services.store->get_string("end_time"), "01/05/2026 3:00:00 AM");
    EXPECT_EQ(deserialise_time(services.store->get_string("LastRewardTime")), game.clock.now);
    EXPECT_EQ(serialise_time({}), "5233041986427387904");
}

}  // namespace
}  // namespace pier
