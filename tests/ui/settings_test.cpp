// The settings window.
#include "core/settings.h"

#include "core/game_var.h"
#include "engine/widgets/slider.h"
#include "support/game_test.h"
#include "ui/progress/settings_window.h"

namespace pier {
namespace {

struct SettingsWindow : GameTest {
    SettingsWindow() {
        begin();
        // The closing sounds drains what has been heard so far, so the click of this opening press
        // cannot answer for the hear button in a test.
        run("press pop_env_show\nwait 0.3\nsounds");
    }
};

TEST_F(SettingsWindow, SwitchingEffectsOffClicksAndSwitchingThemOnDoesNot) {
    run("press Effect_Sound 2\nhear button\nsounds");
    EXPECT_TRUE(the<Env>().check_2->is_active() && !the<Env>().check_1->is_active());
    run("press Effect_Sound 1");
    EXPECT_ANY_THROW(run("hear button"));
    EXPECT_TRUE(GameVar.EFFECT_SOUND && the<Env>().check_1->is_active());

    run("press Effect_Sound 2\nquit");
    relaunch();
    EXPECT_TRUE(GameVar.EFFECT_SOUND) << "the switch is not kept";
}

TEST_F(SettingsWindow, TheSliderSetsTheMusicsGain) {
    // The slider's own centre is tapped, which must give exactly half gain. The drag then ends at
    // x 10, at or past the left end, and the gain must stop at 0 rather than run below it.
    const Vec2 middle = the<Env>().object().get_below<Slider>()->object().world_position();
    game.tap(middle);
    EXPECT_FLOAT_EQ(game.audio.music_gain, 0.5f);
    game.drag(middle, {10, middle.y});
    EXPECT_EQ(game.audio.music_gain, 0);
}

TEST_F(SettingsWindow, OpensTheSupportMailAndTheForum) {
    run("press mail\npress cafe");
    // The whole list is compared, so the order of the two presses counts and a second opening of
    // either link would fail.
    const std::vector<std::string> expected{"mailto:" + settings.support_mail + "?subject=Game%20QnA&body=",
                                            settings.forum_url};
    EXPECT_EQ(game.desktop.links, expected);
}

}  // namespace
}  // namespace pier
