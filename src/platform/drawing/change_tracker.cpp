#include "platform/drawing/change_tracker.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <utility>

#include <glm/common.hpp>

#include "platform/drawing/row_runs.h"

namespace pier {
namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
constexpr int kTile = TileMask::kTile;
// The least step, in the unit square, from one tile's bounds to the next along a row that a run's ends are worked out
// from: below it, rounding could make a tile meet the square beyond one that does not.
constexpr float kSmallestStep = 1e-4f;

}  // namespace

TileMask::TileMask(SDL_Point target_size)
    : size_(target_size),
      columns_((target_size.x + kTile - 1) / kTile),
      rows_((target_size.y + kTile - 1) / kTile),
      is_marked_(static_cast<std::size_t>(std::max(columns_ * rows_, 0)), false) {}

void TileMask::mark(const SDL_Rect& area) {
    if (area.w <= 0 || area.h <= 0) return;
    for (int row = area.y / kTile; row <= (area.y + area.h - 1) / kTile; ++row) {
        mark_row(row, area.x / kTile, (area.x + area.w - 1) / kTile);
    }
}

void TileMask::mark_row(int row, int first_column, int last_column) {
    char* tiles = &is_marked_[static_cast<std::size_t>(row) * columns_];
    std::fill(tiles + first_column, tiles + last_column + 1, true);
}

std::vector<SDL_Rect> TileMask::rectangles() const {
    std::vector<SDL_Rect> found;
    RowRuns runs;
    const auto rectangle_at = [&](std::size_t at) -> SDL_Rect& { return found[at]; };
    for (int row = 0; row < rows_; ++row) {
        const int top = row * kTile, height = std::min(kTile, size_.y - top);
        const char* tiles = &is_marked_[static_cast<std::size_t>(row) * columns_];
        const char* const end = tiles + columns_;
        // The library's search goes many tiles at a time.
        const auto find = [&](const char* from, char marked) {
            const void* found = std::memchr(from, marked, static_cast<std::size_t>(end - from));
            return found ? static_cast<const char*>(found) : end;
        };
        runs.next_row();
        for (const char* tile = find(tiles, true); tile != end; tile = find(tile, true)) {
            const int left = static_cast<int>(tile - tiles);
            tile = find(tile, false);
            const int right = static_cast<int>(tile - tiles);
            const SDL_Rect run{left * kTile, top, std::min(right * kTile, size_.x) - left * kTile, height};
            if (runs.add(run, found.size(), rectangle_at) == found.size()) found.push_back(run);
        }
    }
    return found;
}

void pack_look(const Quad& quad, std::uint64_t* words) {
    const float part[] = {quad.part.min.x, quad.part.min.y, quad.part.max.x, quad.part.max.y};
    const float place[] = {quad.place.x_axis.x, quad.place.x_axis.y, quad.place.y_axis.x,
                           quad.place.y_axis.y, quad.place.origin.x, quad.place.origin.y};
    const float tint[] = {quad.tint.r, quad.tint.g, quad.tint.b, quad.tint.a};
    static_assert(sizeof(part) + sizeof(place) + sizeof(tint) == (kLookWords - 1) * sizeof(std::uint64_t));
    words[0] = quad.texture->serial;
    auto* bytes = reinterpret_cast<unsigned char*>(words + 1);
    std::memcpy(bytes, part, sizeof(part));
    std::memcpy(bytes + sizeof(part), place, sizeof(place));
    std::memcpy(bytes + sizeof(part) + sizeof(place), tint, sizeof(tint));
}

namespace {

// The sum that `hash_of_words` works out, taken on from `hash` over `count` more words, and the hash that it gives.
std::uint64_t hashed_on(std::uint64_t hash, const void* words, std::size_t count) {
    const auto* bytes = static_cast<const unsigned char*>(words);
    for (std::size_t at = 0; at < count; ++at) {
        std::uint64_t word;
        std::memcpy(&word, bytes + at * sizeof(word), sizeof(word));
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    }
    return hash;
}

std::uint64_t finished(std::uint64_t hash) {
    return hash ^ hash >> 29;
}

}  // namespace

std::uint64_t hash_of_words(const void* words, std::size_t count) {
    return finished(hashed_on(0, words, count));
}

bool ChangeTracker::Drawn::operator==(const Drawn& other) const {
    static_assert(sizeof(Drawn) == 12 * sizeof(std::uint64_t), "no padding between the fields");
    // Word by word, all of them, without a call: two are compared once their hashes agree, when they are all but
    // always alike, and an early way out would seldom be taken.
    const auto* bytes = reinterpret_cast<const unsigned char*>(this);
    const auto* others = reinterpret_cast<const unsigned char*>(&other);
    std::uint64_t differs = 0;
    for (std::size_t at = 0; at < sizeof(Drawn); at += sizeof(std::uint64_t)) {
        std::uint64_t word, other_word;
        std::memcpy(&word, bytes + at, sizeof(word));
        std::memcpy(&other_word, others + at, sizeof(other_word));
        differs |= word ^ other_word;
    }
    return differs == 0;
}

std::array<float, 6> ChangeTracker::Drawn::place() const {
    // After the serial and the part's four.
    std::array<float, 6> place;
    std::memcpy(place.data(), reinterpret_cast<const unsigned char*>(&words[1]) + 4 * sizeof(float), sizeof(place));
    return place;
}

void ChangeTracker::begin(SDL_Point target_size, Bitmap::Pixel background) {
    const Bitmap::Pixel& last = background_;
    const bool same_background =
        background.b == last.b && background.g == last.g && background.r == last.r && background.a == last.a;
    if (target_size.x != size_.x || target_size.y != size_.y || !same_background) is_all_new_ = true;
    size_ = target_size;
    background_ = background;
    now_.clear();
    now_hashes_.clear();
    now_look_hashes_.clear();
    now_runs_.clear();
}

void ChangeTracker::add(const Quad& quad, const SDL_Rect& area) {
    Seen& seen = now_.emplace_back();
    seen.area = area;
    Drawn& drawn = seen.drawn;
    pack_look(quad, drawn.words);
    const int clip[] = {quad.clip.x, quad.clip.y, quad.clip.w, quad.clip.h};
    const int shown[] = {area.x, area.y, area.w, area.h};
    std::memcpy(drawn.clip, clip, sizeof(clip));
    std::memcpy(drawn.area, shown, sizeof(shown));
    // Word by word, straight from the fields as they were just written: a copy of them all at once would read wider
    // than they were written, and wait for each write to land first. The look comes first, and its hash on the way.
    static_assert(offsetof(Drawn, words) == 0 && sizeof(Drawn) == (kLookWords + 4) * sizeof(std::uint64_t));
    const std::uint64_t of_look = hashed_on(0, drawn.words, kLookWords);
    now_look_hashes_.push_back(finished(of_look));
    now_hashes_.push_back(
        finished(hashed_on(of_look, reinterpret_cast<const unsigned char*>(&drawn) + sizeof(drawn.words), 4)));
}

// The first quad of the last frame, from `after` on, that is like the one `at` in this frame.
std::size_t ChangeTracker::match(std::size_t at, std::size_t after) const {
    if (after < last_.size() && last_hashes_[after] == now_hashes_[at] && last_[after].drawn == now_[at].drawn) {
        return after;
    }
    std::size_t found = kNone;
    const std::size_t mask = last_by_hash_.size() - 1;
    for (std::size_t slot = now_hashes_[at] & mask; last_by_hash_[slot] != 0; slot = (slot + 1) & mask) {
        const std::size_t candidate = last_by_hash_[slot] - 1;
        if (candidate >= after && candidate < found && last_hashes_[candidate] == now_hashes_[at] &&
            last_[candidate].drawn == now_[at].drawn) {
            found = candidate;
        }
    }
    return found;
}

std::span<const SDL_Rect> ChangeTracker::finish() {
    changed_.clear();
    is_new_.assign(now_.size(), true);
    if (is_all_new_) {
        if (size_.x > 0 && size_.y > 0) changed_.push_back({0, 0, size_.x, size_.y});
    } else {
        TileMask changes(size_);
        // Each quad is matched with the first like it that comes after the last match: what is left over in either
        // frame changed.
        std::vector<char> is_matched(last_.size(), false);
        std::size_t next = 0;
        for (std::size_t at = 0; at < now_.size(); ++at) {
            const std::size_t found = match(at, next);
            if (found == kNone) {
                mark(now_[at], now_runs_, changes);
                continue;
            }
            is_matched[found] = true;
            is_new_[at] = false;
            next = found + 1;
        }
        for (std::size_t at = 0; at < last_.size(); ++at) {
            if (!is_matched[at]) mark(last_[at], last_runs_, changes);
        }
        changed_ = changes.rectangles();
    }
    is_all_new_ = false;
    std::swap(last_, now_);
    std::swap(last_hashes_, now_hashes_);
    std::swap(last_look_hashes_, now_look_hashes_);
    std::swap(last_runs_, now_runs_);
    std::size_t slots = 16;
    while (slots < 2 * last_.size()) slots *= 2;
    last_by_hash_.assign(slots, 0);
    for (std::size_t at = 0; at < last_.size(); ++at) {
        std::size_t slot = last_hashes_[at] & (slots - 1);
        while (last_by_hash_[slot] != 0) slot = (slot + 1) & (slots - 1);
        last_by_hash_[slot] = static_cast<std::uint32_t>(at + 1);
    }
    return changed_;
}

// Marks the tiles that a quad touches. Those that a turned one crosses are found once, where it is new, and kept for
// the next frame, in which it may be gone. `runs` are those of the quad's own frame.
void ChangeTracker::mark(Seen& seen, std::vector<Run>& runs, TileMask& changes) {
    const SDL_Rect& area = seen.area;
    if (area.w <= 0 || area.h <= 0) return;
    const std::array<float, 6> place = seen.drawn.place();
    if (place[1] == 0 && place[2] == 0) return changes.mark(area);
    if (seen.runs_from == seen.runs_to) {
        seen.runs_from = static_cast<std::uint32_t>(runs.size());
        find_runs(seen, runs);
        seen.runs_to = static_cast<std::uint32_t>(runs.size());
    }
    for (std::uint32_t at = seen.runs_from; at < seen.runs_to; ++at) {
        changes.mark_row(runs[at].row, runs[at].first, runs[at].last);
    }
}

// A turned quad, such as a fishing line, may cross its bounds from corner to corner: the tiles outside it are left out.
void ChangeTracker::find_runs(const Seen& seen, std::vector<Run>& runs) const {
    const SDL_Rect& area = seen.area;
    const std::array<float, 6> place = seen.drawn.place();
    // From pixels to the unit square, over which the picture is stretched.
    const Affine to_pixels{{place[0], place[1]}, {place[2], place[3]}, {place[4], place[5]}};
    const Vec2 origin = to_pixels.inverse_of({0, 0});
    const Affine to_square{to_pixels.inverse_of({1, 0}) - origin, to_pixels.inverse_of({0, 1}) - origin, origin};
    // Each tile's bounds in the square, as `bounds_of` finds them, with what a row or a column shares found once.
    const auto along = [](int low, int high, Vec2 axis) {
        const float centre = static_cast<float>(low + high) / 2.0f, half = static_cast<float>(high - low) / 2.0f;
        return std::pair{axis * centre, glm::abs(axis * half)};
    };
    const int first_column = area.x / kTile, last_column = (area.x + area.w - 1) / kTile;
    for (int row = area.y / kTile; row <= (area.y + area.h - 1) / kTile; ++row) {
        const int top = std::max(row * kTile, area.y), bottom = std::min((row + 1) * kTile, area.y + area.h);
        const auto [down, down_reach] = along(top, bottom, to_square.y_axis);
        const auto meets = [&](int column) __attribute__((always_inline)) {
            const int left = std::max(column * kTile, area.x), right = std::min((column + 1) * kTile, area.x + area.w);
            const auto [across, across_reach] = along(left, right, to_square.x_axis);
            const Vec2 centre = to_square.origin + across + down, reach = across_reach + down_reach;
            const Vec2 low = centre - reach, high = centre + reach;
            return high.x >= 0 && high.y >= 0 && low.x <= 1 && low.y <= 1;
        };
        // Along a row, the bounds of whole tiles step the same way from one to the next, so those that meet the square
        // make one run, whose ends follow from the first tile's bounds and the step. The ends are then tried as each
        // tile is; where they do not hold, every tile of the row is tried.
        const auto [from, to] = [&] {
            float first = static_cast<float>(first_column), last = static_cast<float>(last_column);
            const auto [start, reach] = along(first_column * kTile, (first_column + 1) * kTile, to_square.x_axis);
            for (const int axis : {0, 1}) {
                const float step = to_square.x_axis[axis] * kTile,
                            centre = to_square.origin[axis] + start[axis] + down[axis];
                const float spread = reach[axis] + down_reach[axis];
                if (std::abs(step) < kSmallestStep) {
                    // Then the row is one run only if all of it lies well within the square along this axis.
                    const float drift = std::abs(step) * static_cast<float>(last_column - first_column + 1) + 1e-3f;
                    if (centre + spread < drift || centre - spread > 1 - drift) return std::pair{0, -1};
                    continue;
                }
                const float to_low = (-spread - centre) / step, to_high = (1 + spread - centre) / step;
                first = std::max(first, first_column + std::min(to_low, to_high));
                last = std::min(last, first_column + std::max(to_low, to_high));
            }
            if (!(first <= last)) return std::pair{0, -1};
            return std::pair{static_cast<int>(std::ceil(first)), static_cast<int>(std::floor(last))};
        }();
        const bool holds = from <= to && meets(from) && meets(to) && (from == first_column || !meets(from - 1)) &&
                           (to == last_column || !meets(to + 1));
        if (holds) {
            runs.push_back({row, from, to});
            continue;
        }
        int run = -1;  // the first column of the run of tiles being marked
        for (int column = first_column; column <= last_column; ++column) {
            const bool is_met = meets(column);
            if (is_met && run < 0) run = column;
            if (!is_met && run >= 0) runs.push_back({row, std::exchange(run, -1), column - 1});
        }
        if (run >= 0) runs.push_back({row, run, last_column});
    }
}

}  // namespace pier
