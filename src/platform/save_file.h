// One SQLite file of saved entries: reading it whole, and writing changes to it in one transaction.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/services/key_value_store.h"

struct sqlite3;

namespace pier {

using StoredValue = std::variant<int, float, std::string>;
using StoredEntries = std::map<std::string, StoredValue, std::less<>>;
using KeySet = std::set<std::string, std::less<>>;

// The value under `key` when it is of the type of `fallback`, else `fallback`.
template <typename T>
T lookup(const StoredEntries& entries, std::string_view key, T fallback) {
    const auto entry = entries.find(key);
    const T* value = entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : std::move(fallback);
}

struct SaveFileError : std::runtime_error {
    enum class Cause { Damaged, InUse, System };

    SaveFileError(Cause cause, const std::string& message, SaveFault fault = SaveFault::failed)
        : std::runtime_error(message), cause(cause), fault(fault) {}

    Cause cause;
    SaveFault fault;  // what the player is told when a write fails
};

// Every operation throws SaveFileError when it fails.
class SaveFile {
public:
    // Changes nothing in the file, and works in a read-only folder and on a full disk. Rows whose value is of a kind
    // that the game never writes are left out, and their keys put in `unusable`.
    static StoredEntries read(const std::filesystem::path& path, KeySet* unusable = nullptr);
    // Makes a new, self-contained file, in the place of any file at that path.
    static void create(const std::filesystem::path& path, const StoredEntries& entries);

    // Opens an existing file for writing.
    explicit SaveFile(const std::filesystem::path& path);

    // Stores the entries with the changed keys, and deletes those that `entries` lacks: all of it or nothing.
    // After a failure, drop this object and open the file again.
    void write(const StoredEntries& entries, const KeySet& changed);
    // Folds the log back into the file and empties it, so that it does not grow with every write.
    void fold_log();

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
};

}  // namespace pier
