// The sign that tells the player when nothing is saved, and which copy a damaged save gave way to.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <algorithm>

#include "engine/graphics/survey.h"
#include "playtest/sight.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "ui/hud/save_sign.h"

namespace pier {
namespace {

class SaveSignTest : public GameTest {
protected:
    SaveSignTest() { game.language = "English"; }

    static std::optional<Sighting> sighting(std::string_view words) {
        for (const Sighting& text : visible_texts()) {
            if (text.content.find(words) != std::string::npos) return text;
        }
        return std::nullopt;
    }
    static bool shows(std::string_view words) { return sighting(words).has_value(); }

    // Runs frames until the words show, for at most `seconds`.
    bool shows_within(double seconds, std::string_view words) {
        for (double waited = 0; waited < seconds; waited += 0.25) {
            if (shows(words)) return true;
            game.wait(0.25);
        }
        return shows(words);
    }
};

TEST_F(SaveSignTest, ADiskThatFillsUpInMidGameIsShownUntilSavingWorksAgain) {
    begin();
    game.wait(5);
    EXPECT_FALSE(shows("Not saved"));
    {
        const FullDisk full;
        game.wait(61);  // the autosave
        ASSERT_TRUE(shows("Not saved"));
        EXPECT_FALSE(is_over_interface(sighting("Not saved")->area.centre())) << "the sign is in the way of play";
        game.wait(30);
        EXPECT_TRUE(shows("Not saved"));
        run("audit");
    }
    EXPECT_TRUE(shows_within(6, "Saving again"));
    EXPECT_FALSE(shows("Not saved"));
    game.wait(3);
    EXPECT_FALSE(shows("Saving again"));
}

TEST_F(SaveSignTest, ADamagedSaveSaysOnceFromWhenTheCopyIs) {
    run("given-stage middle\nlaunch\nquit");  // the next start keeps a copy
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((game.save_dir() / "save.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE entries SET value = NULL", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    run("launch\nkill");  // a start that finds the damage

    run("launch");
    EXPECT_FALSE(shows("going on from the copy"));
    run("press title_touch\nwait 1");
    EXPECT_TRUE(shows("going on from the copy of"));
    game.wait(SaveSign::kCopyNoticeSeconds);
    EXPECT_FALSE(shows("going on from the copy"));
    run("quit\nlaunch\npress title_touch\nwait 1");
    EXPECT_FALSE(shows("going on from the copy"));
}

}  // namespace
}  // namespace pier
