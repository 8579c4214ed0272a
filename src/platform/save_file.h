// One SQLite file of saved entries: reading it whole, and writing changes to it in one transaction.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace pier {

using StoredValue = std::variant<int, float, std::string>;
using StoredEntries = std::map<std::string, StoredValue, std::less<>>;
using KeySet = std::set<std::string, std::less<>>;

struct SaveFileError : std::runtime_error {
    enum class Cause { Damaged, InUse, System };

    SaveFileError(Cause cause, const std::string& message) : std::runtime_error(message), cause(cause) {}

    Cause cause;
};

// Every operation throws SaveFileError when it fails.
class SaveFile {
public:
    // Changes nothing in the file, and works in a read-only folder and on a full disk.
    static StoredEntries read(const std::filesystem::path& path);
    // Makes a new, self-contained file, in the place of any file at that path.
    static void create(const std::filesystem::path& path, const StoredEntries& entries);

    // Opens an existing file for writing.
    explicit SaveFile(const std::filesystem::path& path);

    // Stores the entries with the changed keys, and deletes those that `entries` lacks: all of it or nothing.
    // After a failure, drop this object and open the file again.
    void write(const StoredEntries& entries, const KeySet& changed);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
};

}  // namespace pier
