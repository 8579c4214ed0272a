// The store against kills, damaged files, failed writes and a second game.
#include "platform/sqlite_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/temp_folder.h"

namespace pier {
namespace {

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
    return store.get_int("row0");
}

// While it lives, no file of this process can be written to.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit nothing{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before_{};
};

TEST(SqliteStore, KeepsCommittedValuesWithTheirTypes) {
    const TempFolder temp;
    const auto folder = temp.path() / "new folder?mode=ro#%41";
    {
        SqliteStore store(folder);
        store.set_int("gone", 1);
        store.flush();
        store.erase("gone");
        store.set_float("float", 3);
        store.set_string("'); DROP TABLE entries; --", "007");
        store.commit_frame();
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
            for (int generation = store.get_int("row0") + 1;; ++generation) {
                save_generation(store, generation);
                if (write(reports[1], &generation, sizeof generation) < 0) _exit(1);
            }
        }
        close(reports[1]);
        int committed = 0;
        EXPECT_GT(read(reports[0], &committed, sizeof committed), 0);
        usleep(round * 170);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &committed, sizeof committed) > 0) continue;
        close(reports[0]);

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
    ASSERT_EQ(stored_generation(folder.path()), 7);
    const std::string whole = folder.read("save.db");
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
    EXPECT_EQ(stored_generation(folder.path()), 0);
}

TEST(SqliteStore, AFailedWriteHarmsNothingAndIsTriedAgain) {
    const TempFolder folder;
    std::optional<SqliteStore> store(folder.path());
    save_generation(*store, 1);
    store.reset();
    {
        const FullDisk full;
        store.emplace(folder.path());
        save_generation(*store, 2);
    }
    EXPECT_EQ(SaveFile::read(folder.path() / "save.db").at("row0"), StoredValue(1));
    for (int frame = 0; frame < 600; ++frame) store->commit_frame();
    {
        const FullDisk full;
        save_generation(*store, 3);
    }
    store.reset();
    {
        const FullDisk full;
        store.emplace(folder.path());
    }
    EXPECT_EQ(store->get_int("row0"), 2);
    store.reset();
    EXPECT_EQ(stored_generation(folder.path()), 2);
    EXPECT_FALSE(exists(folder.path() / "save.db.damaged-1"));
}

TEST(SqliteStore, ASecondGameOnTheSameSaveIsRefused) {
    const TempFolder folder;
    const SqliteStore first(folder.path());
    EXPECT_THAT([&] { SqliteStore second(folder.path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another game")));
}

}  // namespace
}  // namespace pier
