// The key-value store of the shipped game: an SQLite file in the save folder.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/services/key_value_store.h"
#include "platform/save_file.h"

namespace pier {

// $XDG_DATA_HOME/pearl-pier, by default ~/.local/share/pearl-pier. Throws std::runtime_error when there is no home.
std::filesystem::path default_save_dir();

// Works from a copy in memory and commits the changes to "save.db" in one transaction, so that a kill at any moment
// leaves a whole save. Each healthy start keeps a copy as "save.db.good". A file that cannot be read is set aside as
// "save.db.damaged-N" and that copy takes its place.
class SqliteStore final : public KeyValueStore {
public:
    // Makes the folder if need be. Throws std::runtime_error when that fails or another game holds the save.
    explicit SqliteStore(const std::filesystem::path& folder);

    // Destroying the store does not flush it: what is still pending is lost, as in a kill.
    ~SqliteStore() override = default;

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

    template <typename T>
    const T* find(std::string_view key) const;
    void set(std::string_view key, StoredValue value);

    void keep_good_copy();
    void recover(const std::string& reason);
    void rebuild_file();

    FolderLock lock_;
    std::filesystem::path path_;
    std::optional<SaveFile> file_;
    StoredEntries entries_;
    KeySet changed_;
    bool must_rebuild_ = false;  // the file is missing or damaged: the next flush writes a whole new one
    bool failing_ = false;
    int frames_to_retry_ = 0;
};

}  // namespace pier
