// The store against kills, damaged files, failed writes and a second game.
#include "platform/sqlite_store.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace pier {
namespace {

// Runs the store through whole sessions in a temporary folder and checks what the next opening
// finds. save_generation() writes one number into all the rows, so a save that is only partly
// there shows as rows that differ. Opening a store also changes the folder: it keeps a copy of the
// last session's save and replaces a damaged save with a copy. The tests therefore open and close
// stores in a deliberate order, and use SaveFile to look at a file without opening a store.
constexpr int kRows = 500;

void save_generation(SqliteStore& store, int generation) {
    for (int row = 0; row < kRows; ++row) store.set_int("row" + std::to_string(row), generation);
    store.flush();
}

// The generation that all rows hold, or -1 when they differ.
int stored_generation(const std::filesystem::path& folder) {
    const SqliteStore store(folder);
    for (int row = 1; row < kRows; ++row) {
        if (store.get_int("row" + std::to_string(row)) != store.get_int("row0")) return -1;
    }
    // An empty store has no differing rows and gives 0, which is how a new game is told from a
    // torn save.
    return store.get_int("row0");
}

// Each generation holds more than the one before, and a save without rows is a new game.
SaveVerdict judge_by_generation(const KeyValueStore& store) {
    return {.empty = !store.has("row0"), .progress = {static_cast<double>(store.get_int("row0"))}};
}

// The generation of each copy, the newest first.
std::vector<int> copy_generations(const std::filesystem::path& folder) {
    std::vector<int> generations;
    for (const char* name : {"save.db.good", "save.db.good.1", "save.db.good.2"}) {
        // Reads the file itself, since opening a store here would shift the very copies being
        // listed. A copy that does not exist is skipped, so the list may be shorter than three.
        if (exists(folder / name)) generations.push_back(std::get<int>(SaveFile::read(folder / name).at("row0")));
    }
    return generations;
}

std::set<std::string> files_in(const std::filesystem::path& folder) {
    // The set sorts the names, so tests can list them in a fixed order whatever order the folder
    // gives them in.
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder)) names.insert(file.path().filename());
    return names;
}

TEST(SqliteStore, KeepsCommittedValuesWithTheirTypes) {
    const TempFolder temp;
    // The folder does not exist yet, and its name holds characters that mean something in a URI:
    // unescaped, the question mark would start parameters, the hash a fragment, and %41 would turn
    // into A.
    const auto folder = temp.path() / "new folder?mode=ro#%41";
    {
        SqliteStore store(folder);
        store.set_int("gone", 1);
        store.flush();
        store.erase("gone");
        // A whole number on purpose: it must come back as a float, and asking for it as an int
        // must give the fallback of -1.
        store.set_float("float", 3);
        store.set_string("'); DROP TABLE entries; --", "007");
        store.commit_frame();
        // Never committed, so closing the store must drop it.
        store.set_int("pending", 1);
    }
    const SqliteStore store(folder);
    EXPECT_EQ(store.get_float("float"), 3);
    EXPECT_EQ(store.get_int("float", -1), -1);
    EXPECT_EQ(store.get_string("'); DROP TABLE entries; --"), "007");
    EXPECT_FALSE(store.has("gone") || store.has("pending"));
}

TEST(SqliteStore, AKillAtAnyMomentLeavesAWholeSave) {
    const TempFolder folder;
    for (int round = 0; round < 25; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SqliteStore store(folder.path());
            // Goes on from what the last round left and never ends by itself; the parent's kill is
            // what stops it.
            for (int generation = store.get_int("row0") + 1;; ++generation) {
                save_generation(store, generation);
                // Sent only after the flush has returned, so the parent never hears of a
                // generation that is not yet committed.
                if (write(reports[1], &generation, sizeof generation) < 0) _exit(1);
            }
        }
        // The parent must give up its own writing end, or the draining loop below would wait
        // forever instead of meeting the end of the pipe.
        close(reports[1]);
        int committed = 0;
        EXPECT_GT(read(reports[0], &committed, sizeof committed), 0);
        // The wait grows from 0 to 4080 microseconds over the rounds, so that the kill lands at
        // different points of a save.
        usleep(round * 170);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &committed, sizeof committed) > 0) continue;
        close(reports[0]);

        // The kill may fall between a commit and its report, so one generation more than the last
        // reported is also right. A mixture would give -1.
        ASSERT_THAT(stored_generation(folder.path()), testing::AnyOf(committed, committed + 1)) << "round " << round;
    }
    EXPECT_FALSE(exists(folder.path() / "save.db.damaged-1"));
}

TEST(SqliteStore, ADamagedFileIsSetAsideAndTheGoodCopyTakesItsPlace) {
    const TempFolder folder;
    {
        SqliteStore store(folder.path());
        save_generation(store, 7);
    }
    // More than a check: this opening also leaves the good copy of generation 7 that the repairs
    // below depend on.
    ASSERT_EQ(stored_generation(folder.path()), 7);
    const std::string whole = folder.read("save.db");
    // The last of these keeps the beginning and the length of the file and spoils only its final
    // 4096 bytes, so looking at the header or the size would not find the damage.
    const std::string damages[] = {"", whole.substr(0, whole.size() / 2), std::string(whole.size(), '\0'), "garbage",
                                   whole.substr(0, whole.size() - 4096) + std::string(4096, 'x')};
    int count = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++count);
        folder.write("save.db", damaged);
        EXPECT_EQ(stored_generation(folder.path()), 7);
        const std::string aside = "save.db.damaged-" + std::to_string(count);
        EXPECT_TRUE(exists(folder.path() / aside) && folder.read(aside) == damaged);
        EXPECT_EQ(SaveFile::read(folder.path() / "save.db").size(), std::size_t{kRows});
    }

    folder.write("save.db", "garbage");
    folder.write("save.db.good", "garbage");
    // With the save and its copy both spoiled there is nothing to restore, and the store starts
    // empty instead of failing.
    EXPECT_EQ(stored_generation(folder.path()), 0);
    EXPECT_EQ(folder.read("save.db.good.damaged-1"), "garbage");
}

TEST(SqliteStore, TheCopiesGoRoundButTheOnlyOneThatHoldsTheMostStays) {
    const TempFolder folder;
    const auto play = [&](int generation) {
        SqliteStore store(folder.path(), judge_by_generation);
        save_generation(store, generation);
    };
    play(5);
    // Each start copies the save of the session before. The copies become 5, then 1 5, then 2 1 5;
    // the start of session 4 adds 3 and drops 1 rather than 5, which holds the most.
    for (int generation : {1, 2, 3, 4}) play(generation);
    EXPECT_THAT(copy_generations(folder.path()), testing::ElementsAre(3, 2, 5));
    play(9);
    EXPECT_THAT(copy_generations(folder.path()), testing::ElementsAre(4, 3, 5));
    // This start copies 9, which now holds the most, so 5 loses its protection and goes as the
    // oldest.
    play(10);
    EXPECT_THAT(copy_generations(folder.path()), testing::ElementsAre(9, 4, 3));
}

TEST(SqliteStore, ADamagedSaveGivesWayToTheNewestHealthyCopyAndSaysFromWhen) {
    const TempFolder folder;
    // The first session ended an hour ago, so that its copy's time cannot be taken for the time it was copied.
    const auto written =
        std::chrono::time_point_cast<std::chrono::seconds>(std::filesystem::file_time_type::clock::now()) -
        std::chrono::hours(1);
    for (int generation = 1; generation <= 3; ++generation) {
        {
            SqliteStore store(folder.path(), judge_by_generation);
            EXPECT_FALSE(store.restored_copy_time());
            save_generation(store, generation);
        }
        // Set after the session has closed the file and before the next start copies it, so the
        // copy can carry this time along.
        if (generation == 1) last_write_time(folder.path() / "save.db", written);
    }
    ASSERT_THAT(copy_generations(folder.path()), testing::ElementsAre(2, 1));
    folder.write("save.db", "garbage");
    folder.write("save.db.good", "");
    {
        const SqliteStore store(folder.path(), judge_by_generation);
        EXPECT_EQ(store.get_int("row0"), 1);
        const auto since_epoch = std::chrono::file_clock::to_sys(written).time_since_epoch();
        // Generation 3 was in the save and 2 in the newest copy, both now spoiled, so 1 is
        // restored together with the time its session ended.
        EXPECT_EQ(store.restored_copy_time()->whole_seconds(),
                  std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count());
    }
    EXPECT_EQ(stored_generation(folder.path()), 1);
    EXPECT_TRUE(files_in(folder.path()).contains("save.db.damaged-1"));
    EXPECT_TRUE(files_in(folder.path()).contains("save.db.good.damaged-1"));
}

TEST(SqliteStore, TheLogStaysSmallAndACleanQuitLeavesOnlyTheSaveAndItsCopies) {
    const TempFolder folder;
    const auto log = folder.path() / "save.db-wal";
    std::uintmax_t largest_log = 0;
    for (int start = 0; start < 3; ++start) {
        SqliteStore store(folder.path());
        for (int save = 1; save <= 100; ++save) {
            save_generation(store, start * 100 + save);
            largest_log = std::max(largest_log, exists(log) ? file_size(log) : 0);
        }
    }
    // Unfolded, a hundred saves of these rows come to megabytes.
    EXPECT_LT(largest_log, 64u * 1024);
    EXPECT_THAT(files_in(folder.path()), testing::ElementsAre("save.db", "save.db.good", "save.db.good.1"));

    folder.write("save.db", "garbage");
    // The sessions ended at 100, 200 and 300. The third start copied 200, and nothing has copied
    // 300 yet, so 200 is the best that can be restored.
    EXPECT_EQ(stored_generation(folder.path()), 200);
    EXPECT_THAT(files_in(folder.path()),
                testing::ElementsAre("save.db", "save.db.damaged-1", "save.db.good", "save.db.good.1"));
}

TEST(SqliteStore, InPlayTheFrameAfterACommitFoldsTheLogBack) {
    const TempFolder folder;
    const auto log = folder.path() / "save.db-wal";
    std::uintmax_t largest_log = 0;
    {
        SqliteStore store(folder.path());
        for (int frame = 0; frame < 100; ++frame) {
            for (int row = 0; row < kRows; ++row) store.set_int("row" + std::to_string(row), frame);
            store.commit_frame();
            store.commit_frame();  // writes nothing
            // Measured after the frame without changes, because that is the one that folds the
            // log; straight after the commit it may still be long.
            largest_log = std::max(largest_log, exists(log) ? file_size(log) : 0);
        }
    }
    EXPECT_LT(largest_log, 64u * 1024);
    EXPECT_EQ(stored_generation(folder.path()), 99);
}

// On a small file system of its own, where the machine lets a test mount one.
TEST(SqliteStore, AFullDiskIsToldAndSavingGoesOnOnceThereIsRoom) {
    const TempFolder mount_point;
    if (mount("tmpfs", mount_point.path().c_str(), "tmpfs", 0, "size=256k") != 0) {
        GTEST_SKIP() << "no file system can be mounted here";
    }
    // Declared after mount_point and so destroyed before it: the file system is detached while its
    // folder still exists, even when a check ends the test early.
    struct Unmount {
        const std::filesystem::path& path;
        ~Unmount() { umount2(path.c_str(), MNT_DETACH); }
    } unmount{mount_point.path()};
    const auto folder = mount_point.path() / "save";
    {
        SqliteStore store(folder);
        save_generation(store, 1);
        EXPECT_EQ(store.fault(), SaveFault::none);

        const int filler = open((mount_point.path() / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string block(4096, 'x');
        while (write(filler, block.data(), block.size()) > 0) continue;
        close(filler);
        save_generation(store, 2);
        EXPECT_EQ(store.fault(), SaveFault::disk_full);
        // The game goes on with the new value in memory, while the file still holds the old
        // generation whole.
        EXPECT_EQ(store.get_int("row0"), 2);
        EXPECT_EQ(SaveFile::read(folder / "save.db").at("row0"), StoredValue(1));

        std::filesystem::remove(mount_point.path() / "filler");
        // Saving is tried again from commit_frame(), not necessarily on the next call, so the loop
        // allows up to 600 frames and stops at the first success.
        for (int frame = 0; frame < 600 && store.fault() != SaveFault::none; ++frame) store.commit_frame();
        EXPECT_EQ(store.fault(), SaveFault::none);
    }
    EXPECT_EQ(stored_generation(folder), 2);
}

TEST(SqliteStore, AFailedWriteHarmsNothingAndIsTriedAgain) {
    const TempFolder folder;
    // Optional, so that one store can be closed and the next opened at chosen moments, inside or
    // outside the life of a FullDisk.
    std::optional<SqliteStore> store(folder.path());
    save_generation(*store, 1);
    store.reset();
    {
        const FullDisk full;
        store.emplace(folder.path());
        save_generation(*store, 2);
        EXPECT_NE(store->fault(), SaveFault::none);
    }
    EXPECT_EQ(SaveFile::read(folder.path() / "save.db").at("row0"), StoredValue(1));
    for (int frame = 0; frame < 600; ++frame) store->commit_frame();
    EXPECT_EQ(store->fault(), SaveFault::none);
    {
        const FullDisk full;
        save_generation(*store, 3);
    }
    // There is room again by now, but closing does not retry the failed save, so generation 3 is
    // lost and 2 remains.
    store.reset();
    {
        const FullDisk full;
        store.emplace(folder.path());
    }
    EXPECT_EQ(store->get_int("row0"), 2);
    store.reset();
    EXPECT_EQ(stored_generation(folder.path()), 2);
    // The start on the full disk could keep no copy, and leaves nothing half made.
    EXPECT_THAT(files_in(folder.path()), testing::ElementsAre("save.db", "save.db.good"));
}

TEST(SqliteStore, ASecondGameOnTheSameSaveIsRefused) {
    const TempFolder folder;
    // Has to stay open through the check, as it is the living first store that makes the second
    // constructor throw, even within one process.
    const SqliteStore first(folder.path());
    EXPECT_THAT([&] { SqliteStore second(folder.path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another game")));
}

}  // namespace
}  // namespace pier
