// The SQL of the saved game.
#include "platform/save_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>

namespace pier {
namespace {

namespace fs = std::filesystem;
using Cause = SaveFileError::Cause;
using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// How long a call waits for another connection's lock before it fails with SQLITE_BUSY, which
// `check` reports as InUse.
constexpr int kBusyMilliseconds = 50;

SaveFault fault_of(int result) {
    // The low byte holds the primary code: the extended 1544, which is 6 * 256 + 8, counts as
    // SQLITE_READONLY, 8.
    switch (result & 0xff) {
        case SQLITE_FULL: return SaveFault::disk_full;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN: return SaveFault::read_only;
        default: return SaveFault::failed;
    }
}

// Passes good results through, so that `read_entries` can tell a row from the end. The message is
// copied into the exception before unwinding closes the connection.
int check(sqlite3* db, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our statements are sound, so a plain error means that the table is not as we left it.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw SaveFileError(damaged                 ? Cause::Damaged
                        : result == SQLITE_BUSY ? Cause::InUse
                                                : Cause::System,
                        sqlite3_errmsg(db), fault_of(result));
}

void execute(sqlite3* db, const char* sql) {
    check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(db, sqlite3_prepare_v2(db, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

// Opens by a URI in which the path is escaped, so that no character of it can pass for an option.
Connection connect(const fs::path& path, std::string_view options) {
    std::string uri = "file:";
    // "/a?b" becomes "%2Fa%3Fb". The bytes are unsigned because std::isalnum does not take
    // negative characters.
    for (const unsigned char c : path.string())
        uri += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    uri.append("?").append(options);

    sqlite3* raw = nullptr;
    // The widest rights; the `mode` in the URI narrows them, so `mode=rw` fails on a missing file
    // instead of making one.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(uri.c_str(), &raw, flags, nullptr);
    // Owned before the check, since SQLite can hand out a handle even when opening fails.
    Connection db(raw, sqlite3_close);
    check(raw, result);
    sqlite3_busy_timeout(raw, kBusyMilliseconds);
    return db;
}

std::string column_text(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

StoredEntries read_entries(const fs::path& path, KeySet* unusable, std::string_view options, const char* setup = "") {
    // Declared before the statements and so destroyed after them: sqlite3_close refuses while a
    // statement is open.
    const Connection connection = connect(path, options);
    sqlite3* db = connection.get();
    // Otherwise closing the last connection would fold the log into the file, and reading must
    // change nothing.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    execute(db, setup);

    const Statement verdict = prepare(db, "PRAGMA integrity_check(1)");
    check(db, sqlite3_step(verdict.get()));
    if (column_text(verdict.get(), 0) != "ok") throw SaveFileError(Cause::Damaged, "it fails the integrity check");

    StoredEntries entries;
    const Statement select = prepare(db, "SELECT key, value FROM entries");
    sqlite3_stmt* row = select.get();
    while (check(db, sqlite3_step(row)) == SQLITE_ROW) {
        const int type = sqlite3_column_type(row, 1);
        const std::string key = column_text(row, 0);
        if (type == SQLITE_INTEGER) {
            // Keeps a wide integer in range: 3000000000 becomes 2147483647, not a wrapped negative
            // number.
            entries[key] = static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, 1), INT_MIN, INT_MAX));
        } else if (type == SQLITE_FLOAT) {
            // A double beyond a float's range has no defined conversion, so 1e300 becomes FLT_MAX.
            entries[key] = static_cast<float>(std::clamp<double>(sqlite3_column_double(row, 1), -FLT_MAX, FLT_MAX));
        } else if (type == SQLITE_TEXT) {
            entries[key] = column_text(row, 1);
        } else if (unusable) {
            unusable->insert(key);
        }
    }
    return entries;
}

int bind_value(sqlite3_stmt* statement, int at, int value) {
    return sqlite3_bind_int(statement, at, value);
}
int bind_value(sqlite3_stmt* statement, int at, float value) {
    return sqlite3_bind_double(statement, at, value);
}
int bind_value(sqlite3_stmt* statement, int at, const std::string& value) {
    // SQLite keeps the pointer, not a copy, so the string must live until the statement has been
    // stepped; the caller's keys and entries outlast the loop.
    return sqlite3_bind_text(statement, at, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

// For changed keys a and b with entries holding just a, a is inserted or updated and b is deleted.
// A throw leaves the transaction open, and closing the connection then rolls it back.
void write_entries(sqlite3* db, const StoredEntries& entries, const KeySet& keys) {
    const Statement put =
        prepare(db, "INSERT INTO entries(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    const Statement remove = prepare(db, "DELETE FROM entries WHERE key = ?1");
    // Takes the write lock at the start, so a rival writer is met before any row has changed.
    execute(db, "BEGIN IMMEDIATE");
    for (const std::string& key : keys) {
        const auto entry = entries.find(key);
        sqlite3_stmt* statement = entry == entries.end() ? remove.get() : put.get();
        check(db, bind_value(statement, 1, key));
        if (entry != entries.end()) {
            check(db, std::visit([&](const auto& value) { return bind_value(statement, 2, value); }, entry->second));
        }
        check(db, sqlite3_step(statement));
        // A statement must be reset before it can be bound again.
        sqlite3_reset(statement);
    }
    execute(db, "COMMIT");
}

}  // namespace

StoredEntries SaveFile::read(const fs::path& path, KeySet* unusable) {
    // SQLite would take an empty file for a new database.
    std::error_code ignored;
    // A missing file gives the error value, not 0, and fails later in `connect`.
    if (fs::file_size(path, ignored) == 0) throw SaveFileError(Cause::Damaged, "it is empty");

    try {
        return read_entries(path, unusable, "mode=rw");
    } catch (const SaveFileError& error) {
        // Damage and a lock held elsewhere are final; other causes get a second try that asks less
        // of the disk.
        if (error.cause != Cause::System) throw;
    }
    // There may be no room or no right to make the log's index file. Do without it.
    if (fs::exists(path.string() + "-wal", ignored))
        return read_entries(path, unusable, "mode=ro&vfs=unix-none", "PRAGMA locking_mode = EXCLUSIVE");
    // `immutable` makes SQLite skip locks and ignore any log, hence the test for a log first.
    return read_entries(path, unusable, "mode=ro&immutable=1");
}

void SaveFile::create(const fs::path& path, const StoredEntries& entries) {
    std::error_code ignored;
    fs::remove(path, ignored);
    const Connection db = connect(path, "mode=rwc");
    // A rollback journal in memory leaves no second file beside this one.
    execute(db.get(), "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = FULL");
    execute(db.get(), "CREATE TABLE entries(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    KeySet keys;
    for (const auto& [key, value] : entries) keys.insert(keys.end(), key);
    write_entries(db.get(), entries, keys);
}

SaveFile::SaveFile(const fs::path& path) : db_(connect(path, "mode=rw")) {
    // In WAL mode, FULL flushes the log at each commit.
    execute(db_.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

void SaveFile::write(const StoredEntries& entries, const KeySet& changed) {
    write_entries(db_.get(), entries, changed);
}

void SaveFile::fold_log() {
    execute(db_.get(), "PRAGMA wal_checkpoint(TRUNCATE)");
}

}  // namespace pier
