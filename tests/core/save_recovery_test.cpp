// Saves that SQLite still reads but whose values are spoilt, and the copies that the game goes on from.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "core/integrity_store.h"
#include "core/save_table.h"
#include "core/settings_file.h"
#include "engine/services/services.h"
#include "platform/asset_dir.h"
#include "platform/sqlite_store.h"
#include "support/temp_folder.h"

namespace pier {
namespace {

namespace fs = std::filesystem;

// Far above what 32 bits hold and unlike any default, so a loaded COIN shows at once which session
// it came from.
const BigInt kFortune = *BigInt::parse("123000000000000");

// The tests play a few sessions to build up a save and its copies, change the closed files through
// SQLite itself, and start again to see which file the game went on from. Unlike a plain fixture
// it opens no store at first, so a test can choose its folder before the first start.
class SaveRecovery : public testing::Test {
protected:
    SaveRecovery() { settings = load_settings(asset_dir() / "settings.toml"); }
    ~SaveRecovery() override {
        stop();
        GameVar = {};
    }

    // A start of the game: the store opens the save, then GameVar loads it.
    void start() {
        // The old store has to let go of the files before a new one opens them.
        stop();
        services.store = &store.emplace(folder, judge_saved_game);
        IntegrityStore::set_keys_from_settings();
        GameVar = {};
        GameVar.Load();
    }
    void stop() {
        store.reset();
        services.store = nullptr;
    }

    // A start, then a session that ends with these values and a clean quit.
    void play(const BigInt& coins, bool tutorial_done = true) {
        start();
        GameVar.COIN = coins;
        GameVar.COMPLETE_TUTO = tutorial_done;
        // Without the tutorial the progress is 0 as well, which makes a save that plainly holds
        // less than one with 40.
        GameVar.GAME_COMPLETE_PER = tutorial_done ? 40 : 0;
        GameVar.Save();
        store->flush();
        stop();
    }

    // Changes a file of the save as another program would.
    void spoil(const std::string& name, const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((folder / name).c_str(), &db), SQLITE_OK);
        // sqlite3_open creates a file that is missing, so a wrong name is noticed here, when the
        // statement finds no table.
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    std::string bytes_of(const std::string& name) const {
        std::ifstream file(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    int damaged_files() const {
        return static_cast<int>(std::ranges::count_if(fs::directory_iterator(folder), [](const auto& file) {
            return file.path().filename().string().find(".damaged-") != std::string::npos;
        }));
    }

    TempFolder temp;
    // Starts as the temporary folder itself, and so is declared after it. A test may point it at a
    // subfolder to get a fresh set of files.
    fs::path folder = temp.path();
    std::optional<SqliteStore> store;
};

TEST_F(SaveRecovery, ASaveWithSpoiltValuesGivesWayToItsCopyAndIsKept) {
    const std::pair<const char*, const char*> damages[] = {
        {"every value NULL", "UPDATE entries SET value = NULL"},
        {"every value NULL but the coins'", "UPDATE entries SET value = NULL WHERE key NOT LIKE 'COIN%'"},
        {"half the rows gone",
         "DELETE FROM entries WHERE key IN (SELECT key FROM (SELECT key, row_number() OVER (ORDER BY key) AS n "
         "FROM entries) WHERE n % 2 = 0)"},
        // The rows stand in the order of their keys, so a page that is lost takes whole entries with it.
        {"every entry from the first key to F gone", "DELETE FROM entries WHERE key < 'G'"},
        {"every entry but the coins gone", "DELETE FROM entries WHERE key NOT LIKE 'COIN%'"},
        {"random bytes", "UPDATE entries SET value = randomblob(12)"},
        {"random text", "UPDATE entries SET value = hex(randomblob(12))"},
        {"random numbers", "UPDATE entries SET value = abs(random() % 100)"},
        {"a third of the digests changed",
         "UPDATE entries SET value = upper(value) WHERE key LIKE '%_encryption_check' AND length(key) % 3 = 0"},
    };
    int count = 0;
    for (const auto& [name, sql] : damages) {
        SCOPED_TRACE(name);
        // Each damage gets its own folder, so no copies are left from the one before and the file
        // put aside is number 1 again.
        folder = temp.path() / std::to_string(++count);
        play(kFortune);
        // The start of this second session keeps a copy with kFortune, and its end leaves kFortune
        // + 1 in the save. Reading kFortune later proves that the copy was used, even where the
        // damage spared the coins.
        play(kFortune + 1);
        spoil("save.db", sql);
        const std::string damaged = bytes_of("save.db");

        start();
        EXPECT_EQ(GameVar.COIN, kFortune);
        EXPECT_TRUE(GameVar.COMPLETE_TUTO);
        EXPECT_TRUE(store->restored_copy_time());
        EXPECT_EQ(bytes_of("save.db.damaged-1"), damaged);

        // A second start must find the restored save in order: nothing is restored again and no
        // further file is put aside.
        start();
        EXPECT_EQ(GameVar.COIN, kFortune);
        EXPECT_FALSE(store->restored_copy_time());
        EXPECT_EQ(damaged_files(), 1);
    }
}

TEST_F(SaveRecovery, AFewEditedEntriesLoadTheirDefaultsAndTheRestStays) {
    play(kFortune);
    // Eight values no longer match their checks. That is too few to give up the whole save, so
    // COIN falls back to 0 while the finished tutorial stays and no copy is taken.
    spoil("save.db",
          "UPDATE entries SET value = '999' WHERE key IN ('COIN', 'PEARL', 'JEWEL', 'F1_LV', 'F2_LV', 'FisherLV0', "
          "'FisherLV1', 'StaffLV0')");
    start();
    EXPECT_EQ(GameVar.COIN, 0);
    EXPECT_TRUE(GameVar.COMPLETE_TUTO);
    EXPECT_FALSE(store->restored_copy_time());
    EXPECT_EQ(damaged_files(), 0);
}

TEST_F(SaveRecovery, ADamagedCopyBehindADamagedSaveGivesWayToTheNextAndEveryFileStays) {
    play(1);
    play(2);
    play(3);
    // The start of each session kept the save of the one before.
    spoil("save.db", "UPDATE entries SET value = NULL");
    // Without the key numbers no check in this copy can be confirmed. The save held 3 coins and
    // this copy 2, so the next one, with 1, is left to go on from.
    spoil("save.db.good", "DELETE FROM entries WHERE key LIKE '%_used_key'");
    start();
    EXPECT_EQ(GameVar.COIN, 1);
    EXPECT_TRUE(GameVar.COMPLETE_TUTO);
    EXPECT_EQ(damaged_files(), 2);

    stop();
    spoil("save.db", "UPDATE entries SET value = randomblob(4)");
    // This was the last good copy. With it and the save both spoilt the game begins anew, and the
    // two files join the two already put aside, which makes four.
    spoil("save.db.good.1", "UPDATE entries SET value = NULL");
    start();
    EXPECT_EQ(GameVar.COIN, 0);
    EXPECT_FALSE(GameVar.COMPLETE_TUTO);
    EXPECT_FALSE(store->restored_copy_time());
    EXPECT_EQ(damaged_files(), 4);
}

TEST_F(SaveRecovery, ASaveThatHoldsLessNeverReplacesTheOnlyCopyThatHoldsMore) {
    play(kFortune);
    // Five poorer sessions are more than the three copies looked at below, so copies that merely
    // moved along by age would have pushed the fortune out.
    for (int session = 0; session < 5; ++session) play(0, false);
    start();
    int fortunes = 0;
    for (const char* name : {"save.db.good", "save.db.good.1", "save.db.good.2"}) {
        fortunes += SaveFile::read(folder / name).at("COIN") == StoredValue(kFortune.to_string());
    }
    // Exactly one: the richer save is kept, but it does not fill the other places too.
    EXPECT_EQ(fortunes, 1);
}

}  // namespace
}  // namespace pier
