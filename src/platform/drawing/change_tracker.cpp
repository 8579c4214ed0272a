#include "platform/drawing/change_tracker.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace pier {
namespace {

constexpr int kTile = 8;  // pixels

std::uint64_t hash_of(const void* bytes, std::size_t count) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const auto* byte = static_cast<const unsigned char*>(bytes); count > 0; --count, ++byte) {
        hash = (hash ^ *byte) * 1099511628211ull;
    }
    return hash;
}

}  // namespace

bool ChangeTracker::Drawn::operator==(const Drawn& other) const {
    static_assert(sizeof(Drawn) == sizeof(texture) + 18 * 4, "no padding between the fields");
    return std::memcmp(this, &other, sizeof(Drawn)) == 0;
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
}

void ChangeTracker::add(const Quad& quad) {
    const SDL_Rect whole{0, 0, size_.x, size_.y};
    SDL_Rect area = quad.bounds();
    if (!SDL_IntersectRect(&area, &quad.clip, &area) || !SDL_IntersectRect(&area, &whole, &area)) return;
    Seen& seen = now_.emplace_back();
    seen.area = area;
    Drawn& drawn = seen.drawn;
    drawn.texture = quad.texture->serial;
    const float part[] = {quad.part.min.x, quad.part.min.y, quad.part.max.x, quad.part.max.y};
    const float place[] = {quad.place.x_axis.x, quad.place.x_axis.y, quad.place.y_axis.x,
                           quad.place.y_axis.y, quad.place.origin.x, quad.place.origin.y};
    const float tint[] = {quad.tint.r, quad.tint.g, quad.tint.b, quad.tint.a};
    const int clip[] = {quad.clip.x, quad.clip.y, quad.clip.w, quad.clip.h};
    std::memcpy(drawn.part, part, sizeof(part));
    std::memcpy(drawn.place, place, sizeof(place));
    std::memcpy(drawn.tint, tint, sizeof(tint));
    std::memcpy(drawn.clip, clip, sizeof(clip));
    now_hashes_.push_back(hash_of(&drawn, sizeof(drawn)));
}

std::span<const SDL_Rect> ChangeTracker::finish() {
    changed_.clear();
    if (is_all_new_) {
        if (size_.x > 0 && size_.y > 0) changed_.push_back({0, 0, size_.x, size_.y});
    } else {
        columns_ = (size_.x + kTile - 1) / kTile;
        rows_ = (size_.y + kTile - 1) / kTile;
        is_changed_.assign(static_cast<std::size_t>(columns_) * rows_, false);
        // The quads that stayed as they were, in the same order, draw the same pixels where nothing else touches them.
        // Each quad of this frame is matched with the first like it that comes after the last match: what is left over
        // in either frame changed.
        std::vector<char> is_matched(last_.size(), false);
        std::size_t next = 0;
        for (std::size_t i = 0; i < now_.size(); ++i) {
            const Drawn& drawn = now_[i].drawn;
            if (next < last_.size() && last_[next].drawn == drawn) {
                is_matched[next++] = true;
                continue;
            }
            std::size_t found = std::numeric_limits<std::size_t>::max();
            const auto [first, end] = last_by_hash_.equal_range(now_hashes_[i]);
            for (auto candidate = first; candidate != end; ++candidate) {
                const std::size_t at = candidate->second;
                if (at >= next && at < found && last_[at].drawn == drawn) found = at;
            }
            if (found == std::numeric_limits<std::size_t>::max()) {
                mark(now_[i].area);
                continue;
            }
            is_matched[found] = true;
            next = found + 1;
        }
        for (std::size_t at = 0; at < last_.size(); ++at) {
            if (!is_matched[at]) mark(last_[at].area);
        }
        gather_rectangles();
    }
    is_all_new_ = false;
    std::swap(last_, now_);
    last_by_hash_.clear();
    for (std::size_t at = 0; at < now_hashes_.size(); ++at) last_by_hash_.emplace(now_hashes_[at], at);
    return changed_;
}

void ChangeTracker::mark(const SDL_Rect& area) {
    for (int row = area.y / kTile; row <= (area.y + area.h - 1) / kTile; ++row) {
        char* tiles = &is_changed_[static_cast<std::size_t>(row) * columns_];
        std::fill(tiles + area.x / kTile, tiles + (area.x + area.w - 1) / kTile + 1, true);
    }
}

// Runs of changed tiles along each row, each made taller where the row above has the same run.
void ChangeTracker::gather_rectangles() {
    std::vector<std::size_t> reaching_row, reaching_next_row;  // the rectangles that reach down to a row
    for (int row = 0; row < rows_; ++row) {
        const int top = row * kTile, height = std::min(kTile, size_.y - top);
        const char* tiles = &is_changed_[static_cast<std::size_t>(row) * columns_];
        reaching_next_row.clear();
        for (int column = 0; column < columns_;) {
            if (!tiles[column]) {
                ++column;
                continue;
            }
            const int left = column;
            while (column < columns_ && tiles[column]) ++column;
            const SDL_Rect run{left * kTile, top, std::min(column * kTile, size_.x) - left * kTile, height};
            const auto above = std::ranges::find_if(
                reaching_row, [&](std::size_t at) { return changed_[at].x == run.x && changed_[at].w == run.w; });
            if (above != reaching_row.end()) {
                changed_[*above].h += height;
                reaching_next_row.push_back(*above);
            } else {
                reaching_next_row.push_back(changed_.size());
                changed_.push_back(run);
            }
        }
        std::swap(reaching_row, reaching_next_row);
    }
}

}  // namespace pier
