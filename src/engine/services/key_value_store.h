// The persistent key-value store that holds the saved game.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/wall_clock.h"

namespace pier {

// Writes are visible at once and become permanent together, at the next flush. A missing key, or one that holds
// another type, reads as the fallback.
class KeyValueStore;

// Why the last flush wrote nothing.
enum class SaveFault { none, disk_full, read_only, failed };

// What the game makes of a save that could be read.
struct SaveVerdict {
    bool damaged = false;
    bool empty = false;  // it holds nothing of a game yet
    int entries = 0;     // how many of the game's entries it holds, whole or not
    // How far the game is, compared in order: more is further.
    std::vector<double> progress;
};
using SaveJudge = std::function<SaveVerdict(const KeyValueStore&)>;

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual int get_int(std::string_view key, int fallback = 0) const = 0;
    virtual float get_float(std::string_view key, float fallback = 0) const = 0;
    virtual std::string get_string(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual bool has(std::string_view key) const = 0;

    virtual void set_int(std::string_view key, int value) = 0;
    virtual void set_float(std::string_view key, float value) = 0;
    virtual void set_string(std::string_view key, std::string_view value) = 0;
    virtual void erase(std::string_view key) = 0;

    // Makes all writes so far permanent, all or none. After a failure they stay pending.
    virtual void flush() = 0;
    // Called at the end of every frame: a flush that costs nothing when idle and backs off after a failure.
    virtual void commit_frame() = 0;

    // Why the changes since the last good flush are still pending; `none` while saving works.
    virtual SaveFault fault() const { return SaveFault::none; }
    // When the save that the game started from was damaged and set aside: the time of the copy it went on from.
    virtual std::optional<UtcTime> restored_copy_time() const { return std::nullopt; }
};

}  // namespace pier
