// Saving and loading GameVar through the real store.
#include <gtest/gtest.h>

#include <set>

#include "core/integrity_store.h"
#include "core/save_table.h"
#include "core/settings_file.h"
#include "engine/services/services.h"
#include "platform/asset_dir.h"
#include "platform/sqlite_store.h"
#include "support/temp_folder.h"

namespace pier {
namespace {

// Runs GameVar, IntegrityStore and SqliteStore together: Save writes the fields out, the store is
// closed and opened again, and Load reads them back. The settings come first, because the check
// keys are taken from them before anything is loaded. GameVar and the services are globals, so the
// fixture resets them at the end of each test. The later tests change stored values or their
// checks directly and look at what Load makes of them.
class SaveGame : public testing::Test {
protected:
    SaveGame() {
        settings = load_settings(asset_dir() / "settings.toml");
        IntegrityStore::set_keys_from_settings();
        restart();
    }
    ~SaveGame() override {
        services.store = nullptr;
        GameVar = {};
    }

    void restart() {
        // emplace destroys the old store before it opens the new one on the same folder, so what
        // is pending is written out first.
        if (store) store->flush();
        services.store = &store.emplace(folder.path());
        // Fields go back to their defaults before Load, so a value seen afterwards comes from the
        // store and not from the last session.
        GameVar = {};
        GameVar.Load();
    }

    TempFolder folder;
    // Declared after the folder and so destroyed before it: the database is closed by the time its
    // folder goes.
    std::optional<SqliteStore> store;
};

TEST_F(SaveGame, AnEmptyStoreIsANewGame) {
    EXPECT_EQ(GameVar.PEARL, 10);
    EXPECT_EQ(GameVar.mission_id, -1);
    EXPECT_EQ(GameVar.BomulReducePerLevel, 3);
    EXPECT_EQ(GameVar.lan, "Korean");
    EXPECT_TRUE(GameVar.storage_accept_cho);
    EXPECT_FALSE(GameVar.SISUL_SELECTED_ABILITY[0]);
}

TEST_F(SaveGame, EveryFieldComesBackAfterARestart) {
    const std::vector<SaveEntry> table = save_table(GameVar);
    std::map<std::string, std::string> expected;
    std::set<const void*> fields;
    for (const SaveEntry& entry : table) {
        std::visit(
            [&]<typename T>(T* field) {
                // Collects the addresses, so that two keys bound to the same field show up below
                // as a smaller count.
                fields.insert(field);
                if constexpr (std::is_same_v<T, bool>) *field = !*field;
                if constexpr (std::is_same_v<T, int>) *field += 1;
                if constexpr (std::is_same_v<T, float>) *field += 0.125f;
                if constexpr (std::is_same_v<T, BigInt>) *field += BigInt::from_double(1e30);
                // A quote, an SQL comment mark and Korean letters in one value: it must come back
                // as plain text, without becoming part of a statement.
                if constexpr (std::is_same_v<T, std::string>) *field = "진주'; --" + entry.key;
            },
            entry.field);
        // Load brings the total into line with the single amounts, so it has to be given a sum
        // that agrees with them or it would come back changed.
        if (entry.key == "storage_total") GameVar.storage_total_amount = 4;
        if (entry.key == "mission_id") GameVar.mission_id = -7;
        expected[entry.key] = *live_saved_value(entry.key);
    }
    EXPECT_EQ(expected.size(), 121u + 248u);
    EXPECT_EQ(fields.size(), expected.size());
    const AbilityData card{.type = AbilityType::random_avil_8, .value = 10, .runtimeDesc = "증가"};
    GameVar.SISUL_SELECTED_ABILITY[49] = card;
    // A card with default values still counts as a card. Slot 0 must come back filled, while slot
    // 1, never set, stays empty and leaves no key in the store.
    GameVar.SISUL_SELECTED_ABILITY[0] = AbilityData{};

    GameVar.Save();
    restart();

    for (const auto& [key, value] : expected) EXPECT_EQ(live_saved_value(key), value) << key;
    EXPECT_EQ(GameVar.SISUL_SELECTED_ABILITY[49], card);
    EXPECT_TRUE(GameVar.SISUL_SELECTED_ABILITY[0]);
    EXPECT_FALSE(GameVar.SISUL_SELECTED_ABILITY[1]);
    EXPECT_FALSE(store->has("Sisul_Ability_Value_1"));
}

TEST_F(SaveGame, TheStoredFormStaysReadable) {
    EXPECT_EQ(IntegrityStore::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    IntegrityStore::SetFloat("timer", 5399.5f);
    const std::string key = settings.check_keys.at(store->get_int("timer_used_key", -1));
    // The float is stored in thousandths, 5399.5 as 5399500. The check is the MD5 of the type, the
    // private text, the key and that number, joined by underscores; the entry's own _used_key says
    // which key was taken. Changing any part would make existing saves fail their checks.
    EXPECT_EQ(store->get_string("timer_encryption_check"),
              IntegrityStore::Md5("float_" + settings.private_text + "_" + key + "_5399500"));
}

TEST_F(SaveGame, AnEditedEntryAloneFallsBack) {
    GameVar.COIN = GameVar.PEARL = GameVar.JEWEL = 500;
    GameVar.storage_fish_small_amount = 3;
    GameVar.storage_fish_big_amount = 4;
    GameVar.storage_total_amount = 7;
    GameVar.Save();
    // Three ways to break an entry: a new value under the old check, another key number, and a
    // check that is gone. Each costs its own entry only, so JEWEL keeps its 500. The small fish
    // fall back to 0, and the total becomes 4 instead of 7.
    store->set_string("COIN", "999999");
    store->set_int("PEARL_used_key", 5);
    store->erase("storage_small_encryption_check");
    restart();

    EXPECT_EQ(GameVar.COIN, 0);
    EXPECT_EQ(GameVar.PEARL, 10);
    EXPECT_EQ(GameVar.JEWEL, 500);
    EXPECT_EQ(GameVar.storage_total_amount, 4);
}

TEST_F(SaveGame, HostileValuesWithValidChecksLoadInRange) {
    // Each row is key, stored text, loaded text. Finite numbers out of range mostly go to the
    // nearest limit, as 99 to 5 for the rod, while NaN, infinity and bytes that are not UTF-8 give
    // way to a default.
    const std::array<const char*, 3> cases[] = {{"COIN", "-5", "0"},
                                                {"Fisher_Rod_LV3", "99", "5"},
                                                {"FloorGoodFishLV0", "-1", "0"},
                                                {"boss_index", "99", "8"},
                                                {"factoryCargoCounts1", "2147483647", "200"},
                                                {"storage_big", "-9", "0"},
                                                {"characterGageTimes0", "0", "0.1"},
                                                {"BIG_FISH_CHANCE", "nan", "0.03"},
                                                {"GlobalMoneyBonus", "inf", "0"},
                                                {"ganpan_name", "\xff\xfe", ""},
                                                {"Sisul_Ability_Type_2", "9", "-1"}};
    for (const auto& [key, stored, loaded] : cases) ASSERT_TRUE(store_saved_value(key, stored)) << key;
    // These go in with valid checks but in the wrong form: "0x20" is not decimal, so PEARL takes
    // its default of 10, and 2 is not a truth value and loads as false.
    IntegrityStore::SetString("PEARL", "0x20");
    IntegrityStore::SetInt("storage_accept_big", 2);
    GameVar.Load();

    for (const auto& [key, stored, loaded] : cases) EXPECT_EQ(live_saved_value(key), loaded) << key;
    EXPECT_EQ(GameVar.PEARL, 10);
    EXPECT_FALSE(GameVar.storage_accept_big);
}

TEST_F(SaveGame, ToolsReachFieldsByTheirSaveKeys) {
    for (const char* key : {"F_11_ACTIVE", "FAC_2_MAN_3", "FACTORY_3F_PASS", "caughtLevel4_8", "f2Count_f"}) {
        EXPECT_TRUE(store_saved_value(key, "1")) << key;
    }
    GameVar.Load();
    EXPECT_TRUE(GameVar.F_11_ACTIVE && GameVar.FAC_2_MAN_3 && GameVar.FACTORY_3F_PASS && GameVar.caughtLevel4[8]);
    EXPECT_EQ(GameVar.f2Count_f, 1);

    // Refused in turn: a key that no field has, a word for a truth value, and a fraction for a
    // whole number. The last line asks for a field that is not saved.
    EXPECT_FALSE(store_saved_value("FisherLV13", "1"));
    EXPECT_FALSE(store_saved_value("F_1", "yes"));
    EXPECT_FALSE(store_saved_value("F1_LV", "2.5"));
    EXPECT_FALSE(live_saved_value("POP_UP"));
}

}  // namespace
}  // namespace pier
