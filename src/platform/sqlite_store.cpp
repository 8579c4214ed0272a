// The store's bookkeeping: pending changes, the lock, the good copy and recovery from a damaged file.
#include "platform/sqlite_store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "engine/log.h"

namespace pier {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesBetweenRetries = 300;

constexpr int kGenerations = 3;

// The game writes every entry at each save, so a save holds all that its copy holds. A few less are a hand's edit.
constexpr int kMostLostEntries = 8;

fs::path with_suffix(const fs::path& path, std::string_view suffix) {
    return path.string().append(suffix);
}

// "save.db.good" is the newest copy, "save.db.good.1" the one before, and so on.
fs::path copy_path(const fs::path& save, std::size_t generation) {
    return with_suffix(save, generation == 0 ? std::string(".good") : fmt::format(".good.{}", generation));
}

// A file that we may not even look at counts as present, so that it is never taken for a new game.
bool is_present(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

SaveFault fault_of(const std::error_code& error) {
    switch (error.value()) {
        case ENOSPC:
        case EDQUOT: return SaveFault::disk_full;
        case EROFS:
        case EACCES:
        case EPERM: return SaveFault::read_only;
        default: return SaveFault::failed;
    }
}

UtcTime modification_time(const fs::path& path) {
    const auto since_epoch = std::chrono::file_clock::to_sys(fs::last_write_time(path)).time_since_epoch();
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, UtcTime::kTicksPerSecond>>;
    return {std::chrono::duration_cast<Ticks>(since_epoch).count()};
}

// Keeps the file and its log under a name not used before. With `stay`, the file itself stays in place too where links
// exist, so that a kill before its replacement does not leave a folder that looks like a new game.
void set_aside(const fs::path& path, bool stay) {
    fs::path aside;
    for (int n = 1; aside.empty() || is_present(aside); ++n) aside = with_suffix(path, fmt::format(".damaged-{}", n));
    std::error_code no_link;
    if (stay) fs::create_hard_link(path, aside, no_link);
    if (!stay || no_link) fs::rename(path, aside);
    std::error_code ignored;
    for (const char* log : {"-wal", "-journal"}) {
        const fs::path file = with_suffix(path, log);
        if (fs::file_size(file, ignored) == 0) fs::remove(file, ignored);  // the mark of a mere look
        if (is_present(file)) fs::rename(file, with_suffix(aside, log));
    }
    log_warning(fmt::format("The damaged file is kept as {}", aside.string()));
}

// The entries of a file, as the judge reads them. A row of a kind that the game never writes is there, but reads as the
// fallback.
class EntriesView final : public KeyValueStore {
public:
    EntriesView(const StoredEntries& entries, const KeySet& unusable) : entries_(entries), unusable_(unusable) {}

    int get_int(std::string_view key, int fallback) const override { return lookup(entries_, key, fallback); }
    float get_float(std::string_view key, float fallback) const override { return lookup(entries_, key, fallback); }
    std::string get_string(std::string_view key, std::string_view fallback) const override {
        return lookup(entries_, key, std::string(fallback));
    }
    bool has(std::string_view key) const override { return entries_.contains(key) || unusable_.contains(key); }

    void set_int(std::string_view, int) override { refuse(); }
    void set_float(std::string_view, float) override { refuse(); }
    void set_string(std::string_view, std::string_view) override { refuse(); }
    void erase(std::string_view) override { refuse(); }
    void flush() override {}
    void commit_frame() override {}

private:
    [[noreturn]] static void refuse() { throw std::logic_error("a save is judged, not changed"); }

    const StoredEntries& entries_;
    const KeySet& unusable_;
};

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

SqliteStore::SqliteStore(const fs::path& folder, SaveJudge judge)
    : lock_(folder), path_(fs::absolute(folder) / "save.db"), judge_(std::move(judge)) {
    open_save();
    flush();
}

SqliteStore::~SqliteStore() {
    try {
        // Someone else's log, found at the start, is folded back too.
        if (!file_ && fault_ == SaveFault::none && is_present(with_suffix(path_, "-wal"))) file_.emplace(path_);
        if (file_) file_->fold_log();
    } catch (const std::runtime_error& error) {
        log_warning(fmt::format("Cannot fold the log back into {}: {}", path_.string(), error.what()));
    }
    file_.reset();
    // The index of the log and a copy that was not finished are rebuilt whenever needed. A log that still holds
    // something stays.
    std::error_code ignored;
    fs::remove(with_suffix(path_, "-shm"), ignored);
    fs::remove(with_suffix(path_, ".new"), ignored);
    if (fs::file_size(with_suffix(path_, "-wal"), ignored) == 0) fs::remove(with_suffix(path_, "-wal"), ignored);
}

SqliteStore::Reading SqliteStore::read_and_judge(const fs::path& path) const {
    KeySet unusable;
    Reading reading{SaveFile::read(path, &unusable), {}};
    if (judge_) {
        reading.verdict = judge_(EntriesView(reading.entries, unusable));
    } else {
        reading.verdict.empty = reading.entries.empty();
    }
    // Rows that hold nothing of a game are not a new game.
    if (reading.verdict.empty && !unusable.empty()) reading.verdict = {.damaged = true};
    return reading;
}

void SqliteStore::open_save() {
    bool has_copies = false;
    for (std::size_t generation = 0; generation < kGenerations; ++generation) {
        has_copies = has_copies || is_present(copy_path(path_, generation));
    }
    std::string damage;
    if (!is_present(path_)) {
        must_rebuild_ = true;
        if (!has_copies) return;
        damage = "it is missing";
    } else {
        try {
            Reading save = read_and_judge(path_);
            if (save.verdict.damaged) {
                damage = "too many of its entries fail their checks";
            } else if (save.verdict.empty && has_copies) {
                damage = "it holds no game, yet its copies do";
            } else if (has_lost_entries(save.verdict)) {
                damage = "it has lost entries that its copy holds";
            } else {
                entries_ = std::move(save.entries);
                keep_good_copy(save.verdict);
                return;
            }
        } catch (const SaveFileError& error) {
            if (error.cause == SaveFileError::Cause::InUse) {
                throw std::runtime_error(fmt::format("another program has locked the save {}", path_.string()));
            }
            damage = error.what();
        }
    }
    recover(damage);
}

bool SqliteStore::has_lost_entries(const SaveVerdict& verdict) const {
    const fs::path copy = copy_path(path_, 0);
    if (!is_present(copy)) return false;
    try {
        const Reading reading = read_and_judge(copy);
        return !reading.verdict.damaged && reading.verdict.entries > verdict.entries + kMostLostEntries;
    } catch (const SaveFileError&) {
        return false;  // the copy's own damage is found when it is needed
    }
}

// The copies go round: the new one is the newest, and the oldest goes unless no other holds as much as it does.
void SqliteStore::keep_good_copy(const SaveVerdict& verdict) {
    if (verdict.empty) return;
    struct Copy {
        fs::path path;
        std::vector<double> progress;
    };
    try {
        const fs::path fresh = with_suffix(path_, ".new");
        SaveFile::create(fresh, entries_);
        // The copy is the save as it was last written, and says so.
        fs::last_write_time(fresh, fs::last_write_time(path_));

        std::vector<Copy> copies{{fresh, verdict.progress}};
        for (std::size_t generation = 0; generation < kGenerations; ++generation) {
            const fs::path copy = copy_path(path_, generation);
            if (!is_present(copy)) continue;
            try {
                const Reading reading = read_and_judge(copy);
                if (!reading.verdict.damaged && !reading.verdict.empty) {
                    copies.push_back({copy, reading.verdict.progress});
                    continue;
                }
            } catch (const SaveFileError& error) {
                if (error.cause == SaveFileError::Cause::InUse) throw;
            }
            set_aside(copy, false);
        }
        if (copies.size() > kGenerations) {
            for (auto copy = copies.end() - 1;; --copy) {
                const bool matched = std::ranges::any_of(
                    copies, [&](const Copy& other) { return &other != &*copy && !(other.progress < copy->progress); });
                if (matched) {
                    copies.erase(copy);
                    break;
                }
            }
        }
        // From the oldest, so that each rename lands on a name that is free or is the copy that goes.
        for (std::size_t generation = copies.size(); generation-- > 0;) {
            const fs::path name = copy_path(path_, generation);
            if (copies[generation].path != name) fs::rename(copies[generation].path, name);
        }
        lock_.sync();
    } catch (const std::runtime_error& error) {
        log_warning(fmt::format("Cannot keep a copy of {}: {}", path_.string(), error.what()));
    }
}

void SqliteStore::recover(const std::string& reason) {
    log_error(fmt::format("Cannot read the save {}: {}", path_.string(), reason));
    must_rebuild_ = true;
    for (std::size_t generation = 0; generation < kGenerations; ++generation) {
        const fs::path copy = copy_path(path_, generation);
        if (!is_present(copy)) continue;
        std::string damage = "it holds no game";
        try {
            Reading reading = read_and_judge(copy);
            if (reading.verdict.damaged) damage = "too many of its entries fail their checks";
            if (!reading.verdict.damaged && !reading.verdict.empty) {
                entries_ = std::move(reading.entries);
                restored_copy_time_ = modification_time(copy);
                log_warning(fmt::format("Going on from the copy {}", copy.filename().string()));
                return;
            }
        } catch (const SaveFileError& error) {
            damage = error.what();
        }
        log_error(fmt::format("The copy {} is damaged too: {}", copy.string(), damage));
        try {
            set_aside(copy, false);
        } catch (const fs::filesystem_error& error) {
            log_error(fmt::format("Cannot set {} aside: {}", copy.string(), error.what()));
        }
    }
    log_error("There is no healthy copy either: starting a new game");
}

void SqliteStore::rebuild_file() {
    SaveFile::create(with_suffix(path_, ".new"), entries_);
    if (is_present(path_)) set_aside(path_, true);
    // A log left by another file must never be played into the new one.
    for (const char* log : {"-wal", "-shm", "-journal"}) fs::remove(with_suffix(path_, log));
    fs::rename(with_suffix(path_, ".new"), path_);
    lock_.sync();
    must_rebuild_ = false;
}

void SqliteStore::flush() {
    if (write_changes()) fold_log();
}

bool SqliteStore::write_changes() {
    if (changed_.empty() && !must_rebuild_) return false;
    try {
        if (must_rebuild_ || !is_present(path_)) {
            file_.reset();
            rebuild_file();
        } else {
            if (!file_) file_.emplace(path_);
            file_->write(entries_, changed_);
        }
        changed_.clear();
        if (fault_ != SaveFault::none) log_info("Saving works again");
        fault_ = SaveFault::none;
        frames_to_retry_ = 0;
    } catch (const std::runtime_error& error) {
        const auto* file_error = dynamic_cast<const SaveFileError*>(&error);
        const auto* system_error = dynamic_cast<const std::system_error*>(&error);
        if (file_error && file_error->cause == SaveFileError::Cause::Damaged) must_rebuild_ = true;
        log_error(fmt::format("Cannot write the save {} (will try again): {}", path_.string(), error.what()));
        file_.reset();  // closing rolls back
        fault_ = file_error ? file_error->fault : system_error ? fault_of(system_error->code()) : SaveFault::failed;
        frames_to_retry_ = kFramesBetweenRetries;
        return false;
    }
    log_to_fold_ = true;
    return true;
}

// What is committed is safe in the log already; folding it back only keeps the log small.
void SqliteStore::fold_log() {
    log_to_fold_ = false;
    try {
        if (file_) file_->fold_log();
    } catch (const SaveFileError& error) {
        log_warning(fmt::format("Cannot fold the log back into {}: {}", path_.string(), error.what()));
    }
}

void SqliteStore::commit_frame() {
    if (frames_to_retry_ > 0 && --frames_to_retry_ > 0) return;
    // A frame that writes leaves the folding to the next one that does not, so that an autosave costs one sync.
    if (!write_changes() && log_to_fold_) fold_log();
}

int SqliteStore::get_int(std::string_view key, int fallback) const {
    return lookup(entries_, key, fallback);
}

float SqliteStore::get_float(std::string_view key, float fallback) const {
    return lookup(entries_, key, fallback);
}

std::string SqliteStore::get_string(std::string_view key, std::string_view fallback) const {
    return lookup(entries_, key, std::string(fallback));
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
