// The key-value store of the shipped game: an SQLite file in the save folder.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/services/key_value_store.h"
#include "platform/save_file.h"

namespace pier {

// $XDG_DATA_HOME/pearl-pier, by default ~/.local/share/pearl-pier. Throws std::runtime_error when there is no home.
std::filesystem::path default_save_dir();

// Works from a copy in memory and commits the changes to "save.db" in one transaction, so that a kill at any moment
// leaves a whole save; the log is folded back after every commit. Each healthy start keeps a copy of the save it found,
// "save.db.good" the newest, then "save.db.good.1" and "save.db.good.2". A save that cannot be read, or that the judge
// finds damaged, is set aside as "save.db.damaged-N" and the newest healthy copy takes its place; a damaged copy is set
// aside as "save.db.good.damaged-N" and the next one is tried. Nothing damaged is ever deleted.
class SqliteStore final : public KeyValueStore {
public:
    // Makes the folder if need be. Throws std::runtime_error when that fails or another game holds the save. Without a
    // judge every save that can be read is healthy and none holds more than another.
    explicit SqliteStore(const std::filesystem::path& folder, SaveJudge judge = {});

    // Destroying the store does not flush it: what is still pending is lost, as in a kill. It folds the log back and
    // leaves only the save and its copies in the folder.
    ~SqliteStore() override;

    int get_int(std::string_view key, int fallback = 0) const override;
    float get_float(std::string_view key, float fallback = 0) const override;
    std::string get_string(std::string_view key, std::string_view fallback = {}) const override;
    bool has(std::string_view key) const override;

    void set_int(std::string_view key, int value) override;
    void set_float(std::string_view key, float value) override;
    void set_string(std::string_view key, std::string_view value) override;
    void erase(std::string_view key) override;

    void flush() override;
    void commit_frame() override;

    SaveFault fault() const override { return fault_; }
    std::optional<UtcTime> restored_copy_time() const override { return restored_copy_time_; }

private:
    // Holds the folder against other games. The system lets go of it however the process ends.
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

        // Makes the renames in the folder permanent.
        void sync() const;

    private:
        int descriptor_;
    };

    // Commits what has changed since the last commit; false when there was nothing, or it failed.
    bool write_changes();
    void fold_log();

    void set(std::string_view key, StoredValue value);

    // A save or a copy, read whole and judged.
    struct Reading {
        StoredEntries entries;
        SaveVerdict verdict;
    };
    Reading read_and_judge(const std::filesystem::path& path) const;

    void open_save();
    bool has_lost_entries(const SaveVerdict& verdict) const;
    void keep_good_copy(const SaveVerdict& verdict);
    void recover(const std::string& reason);
    void rebuild_file();

    FolderLock lock_;
    std::filesystem::path path_;
    SaveJudge judge_;
    std::optional<SaveFile> file_;
    StoredEntries entries_;
    KeySet changed_;
    bool must_rebuild_ = false;  // the file is missing or damaged: the next flush writes a whole new one
    bool log_to_fold_ = false;   // a frame's commit left its log for the next quiet frame to fold back
    SaveFault fault_ = SaveFault::none;
    std::optional<UtcTime> restored_copy_time_;
    int frames_to_retry_ = 0;
};

}  // namespace pier
