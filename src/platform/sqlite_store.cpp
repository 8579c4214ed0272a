// The store's bookkeeping: pending changes, the lock, the good copy and recovery from a damaged file.
#include "platform/sqlite_store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/log.h"

namespace pier {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesBetweenRetries = 300;

fs::path with_suffix(const fs::path& path, std::string_view suffix) {
    return path.string().append(suffix);
}

// A file that we may not even look at counts as present, so that it is never taken for a new game.
bool is_present(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

// Keeps the file and its log under a name not used before. The file itself stays in place too where links exist, so
// that a kill before its replacement does not leave a folder that looks like a new game.
void set_aside(const fs::path& path) {
    fs::path aside;
    for (int n = 1; aside.empty() || is_present(aside); ++n) aside = with_suffix(path, fmt::format(".damaged-{}", n));
    std::error_code no_link;
    fs::create_hard_link(path, aside, no_link);
    if (no_link) fs::rename(path, aside);
    for (const char* log : {"-wal", "-journal"}) {
        if (is_present(with_suffix(path, log))) fs::rename(with_suffix(path, log), with_suffix(aside, log));
    }
    log_warning(fmt::format("The unreadable file is kept as {}", aside.string()));
}

}  // namespace

fs::path default_save_dir() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home && data_home[0] == '/') return fs::path(data_home) / "pearl-pier";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set: name a folder for the save with --save-dir");
    return fs::path(home) / ".local/share/pearl-pier";
}

SqliteStore::FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw std::runtime_error(fmt::format("cannot use the save folder {}: {}", folder.string(), reason));
    }
    // Any other failure means a file system without locks, which should not stop the game.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error(fmt::format("another game is already running with the save in {}", folder.string()));
    }
}

SqliteStore::FolderLock::~FolderLock() {
    close(descriptor_);
}

void SqliteStore::FolderLock::sync() const {
    fsync(descriptor_);
}

SqliteStore::SqliteStore(const fs::path& folder) : lock_(folder), path_(fs::absolute(folder) / "save.db") {
    if (!is_present(path_)) {
        must_rebuild_ = true;
    } else {
        try {
            entries_ = SaveFile::read(path_);
            keep_good_copy();
        } catch (const SaveFileError& error) {
            if (error.cause == SaveFileError::Cause::InUse) {
                throw std::runtime_error(fmt::format("another program has locked the save {}", path_.string()));
            }
            recover(error.what());
        }
    }
    flush();
}

void SqliteStore::keep_good_copy() {
    if (entries_.empty()) return;
    try {
        SaveFile::create(with_suffix(path_, ".new"), entries_);
        fs::rename(with_suffix(path_, ".new"), with_suffix(path_, ".good"));
    } catch (const std::runtime_error& error) {
        log_warning(fmt::format("Cannot keep a copy of {}: {}", path_.string(), error.what()));
    }
}

void SqliteStore::recover(const std::string& reason) {
    log_error(fmt::format("Cannot read the save {}: {}", path_.string(), reason));
    must_rebuild_ = true;
    try {
        entries_ = SaveFile::read(with_suffix(path_, ".good"));
        log_warning("Going on from the last good copy");
    } catch (const SaveFileError& error) {
        log_error(fmt::format("There is no good copy either ({}): starting a new game", error.what()));
    }
}

void SqliteStore::rebuild_file() {
    SaveFile::create(with_suffix(path_, ".new"), entries_);
    if (is_present(path_)) set_aside(path_);
    // A log left by another file must never be played into the new one.
    for (const char* log : {"-wal", "-shm", "-journal"}) fs::remove(with_suffix(path_, log));
    fs::rename(with_suffix(path_, ".new"), path_);
    lock_.sync();
    must_rebuild_ = false;
}

void SqliteStore::flush() {
    if (changed_.empty() && !must_rebuild_) return;
    try {
        if (must_rebuild_ || !is_present(path_)) {
            file_.reset();
            rebuild_file();
        } else {
            if (!file_) file_.emplace(path_);
            file_->write(entries_, changed_);
        }
        changed_.clear();
        if (failing_) log_info("Saving works again");
        failing_ = false;
        frames_to_retry_ = 0;
    } catch (const std::runtime_error& error) {
        const auto* file_error = dynamic_cast<const SaveFileError*>(&error);
        if (file_error && file_error->cause == SaveFileError::Cause::Damaged) must_rebuild_ = true;
        log_error(fmt::format("Cannot write the save {} (will try again): {}", path_.string(), error.what()));
        file_.reset();  // closing rolls back
        failing_ = true;
        frames_to_retry_ = kFramesBetweenRetries;
    }
}

void SqliteStore::commit_frame() {
    if (frames_to_retry_ > 0 && --frames_to_retry_ > 0) return;
    flush();
}

template <typename T>
const T* SqliteStore::find(std::string_view key) const {
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? nullptr : std::get_if<T>(&entry->second);
}

int SqliteStore::get_int(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float SqliteStore::get_float(std::string_view key, float fallback) const {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string SqliteStore::get_string(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool SqliteStore::has(std::string_view key) const {
    return entries_.contains(key);
}

void SqliteStore::set(std::string_view key, StoredValue value) {
    const auto [entry, added] = entries_.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    changed_.insert(entry->first);
}

void SqliteStore::set_int(std::string_view key, int value) {
    set(key, value);
}
void SqliteStore::set_float(std::string_view key, float value) {
    set(key, value);
}
void SqliteStore::set_string(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void SqliteStore::erase(std::string_view key) {
    if (entries_.erase(std::string(key)) > 0) changed_.emplace(key);
}

}  // namespace pier
