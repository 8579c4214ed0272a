#include "platform/drawing/overdraw.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace pier {
namespace {

constexpr int kTile = 16;  // pixels
// Cutting up a smaller quad, or leaving out a shorter stretch, costs more than it saves.
constexpr int kFewestPixelsToCut = 64 * 64;
constexpr int kShortestGap = 2 * kTile;

int tiles_for(int pixels) {
    return (pixels + kTile - 1) / kTile;
}

}  // namespace

void OverdrawFilter::begin(SDL_Point target_size) {
    target_ = {0, 0, target_size.x, target_size.y};
    columns_ = tiles_for(target_size.x);
    is_covered_.assign(static_cast<std::size_t>(columns_) * tiles_for(target_size.y), false);
    kept_.clear();
    // The cuts of the frame before the last that the last one did not take up lend their room to this frame's new
    // cuts, as many as the last frame made.
    std::swap(cuts_, last_cuts_);
    for (Cut& cut : cuts_) {
        if (!cut.is_taken && spares_.size() < last_cuts_.size()) spares_.push_back(std::move(cut));
    }
    cuts_.clear();
}

void OverdrawFilter::add(const Quad& quad, const SDL_Rect& area, const OpacityMap& opacity) {
    if (quad.is_upright() && area.w * area.h >= kFewestPixelsToCut) {
        add_tiles(quad, area, opacity);
    } else {
        kept_.push_back(quad);
    }
}

const std::vector<Quad>& OverdrawFilter::finish() {
    std::ranges::reverse(kept_);
    return kept_;
}

SDL_Rect OverdrawFilter::shown_area(const Quad& quad) const {
    const SDL_Rect bounds = quad.bounds();
    const int left = std::max({bounds.x, quad.clip.x, 0}), top = std::max({bounds.y, quad.clip.y, 0});
    const int right = std::min({bounds.x + bounds.w, quad.clip.x + quad.clip.w, target_.w});
    const int bottom = std::min({bounds.y + bounds.h, quad.clip.y + quad.clip.h, target_.h});
    // What is empty at the start stays so, even where the other two would overlap.
    const bool is_empty = bounds.w <= 0 || bounds.h <= 0 || quad.clip.w <= 0 || quad.clip.h <= 0;
    return !is_empty && left < right && top < bottom ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

bool OverdrawFilter::hides(const SDL_Rect& area) const {
    for (int row = area.y / kTile; row < tiles_for(area.y + area.h); ++row) {
        for (int column = area.x / kTile; column < tiles_for(area.x + area.w); ++column) {
            if (!is_covered_[row * columns_ + column]) return false;
        }
    }
    return true;
}

// Keeps the quad once for each run of tiles in which it shows, clipped to that run.
void OverdrawFilter::add_tiles(const Quad& quad, const SDL_Rect& area, const OpacityMap& opacity) {
    pieces_.restart();
    const Vec2 origin = quad.share_at(Vec2(area.x, area.y));
    const Vec2 per_pixel = quad.part.size() / Vec2{quad.place.x_axis.x, quad.place.y_axis.y};
    const auto share_at = [&](int x, int y) { return origin + Vec2(x - area.x, y - area.y) * per_pixel; };
    const int first_column = area.x / kTile, end_column = tiles_for(area.x + area.w);
    const int first_row = area.y / kTile, end_row = tiles_for(area.y + area.h);
    const bool is_solid = quad.tint.a >= 1;
    Cut& cut = cut_of(quad, area, opacity);
    const auto columns = static_cast<std::size_t>(end_column - first_column);
    const auto covered_in = [&](int row) {
        return &is_covered_[static_cast<std::size_t>(row) * columns_ + first_column];
    };
    const auto kept_for = [&](std::vector<char>& rows, int row) { return &rows[(row - first_row) * columns]; };
    if (cut.was_cut && cut.was_solid == is_solid) {
        bool is_as_before = true;
        for (int row = first_row; row < end_row && is_as_before; ++row) {
            is_as_before = std::memcmp(covered_in(row), kept_for(cut.covered_before, row), columns) == 0;
        }
        if (is_as_before) {
            for (int row = first_row; row < end_row; ++row) {
                std::memcpy(covered_in(row), kept_for(cut.covered_after, row), columns);
            }
            for (const SDL_Rect& piece : cut.pieces) kept_.emplace_back(quad).clip = piece;
            return;
        }
    }
    cut.covered_before.resize(columns * (end_row - first_row));
    for (int row = first_row; row < end_row; ++row)
        std::memcpy(kept_for(cut.covered_before, row), covered_in(row), columns);
    const std::size_t first_piece = kept_.size();
    std::uint8_t* const known = cut.tiles.data();

    // The edges between columns of tiles fall on the same blocks of the picture in every row. They are found only
    // when a tile is, as the last frame has found most of them.
    edges_.clear();
    const auto find_edges = [&] {
        for (int column = first_column; column <= end_column; ++column) {
            const float share = share_at(std::clamp(column * kTile, area.x, area.x + area.w), area.y).x;
            edges_.push_back({share, opacity.reach(0, share)});
        }
    };
    // Held apart from the members and the arguments, which the compiler would otherwise read again after each mark
    // of a tile: a char may stand for anything.
    const int left_end = area.x, right_end = area.x + area.w;
    for (int row = first_row; row < end_row; ++row) {
        const int top = std::max(row * kTile, area.y), bottom = std::min((row + 1) * kTile, area.y + area.h);
        // A row of tiles reads the same rows of the picture's blocks all along.
        bool has_band = false;
        SDL_Rect run{0, top, 0, bottom - top};
        pieces_.next_row();
        const bool may_cover = is_solid && bottom - top == kTile;
        char* const is_covered = &is_covered_[static_cast<std::size_t>(row) * columns_];
        std::uint8_t* const known_in_row =
            known + static_cast<std::ptrdiff_t>(row - first_row) * (end_column - first_column);
        for (int column = first_column; column < end_column; ++column) {
            if (is_covered[column]) continue;
            std::uint8_t& found = known_in_row[column - first_column];
            if (found == 0) {
                if (edges_.empty()) find_edges();
                if (!std::exchange(has_band, true))
                    opacity.band(share_at(area.x, top).y, share_at(area.x, bottom).y, band_);
                const Edge &at_left = edges_[column - first_column], &at_right = edges_[column - first_column + 1];
                found = band_.across(at_left.share, at_left.reach, at_right.share, at_right.reach);
            }
            if (found == kClear) continue;
            const int left = std::max(column * kTile, left_end), right = std::min((column + 1) * kTile, right_end);
            if (found == kOpaque && may_cover && right - left == kTile) is_covered[column] = true;
            if (run.w == 0 || left - (run.x + run.w) >= kShortestGap) {
                add_run(quad, run);
                run.x = left;
            }
            run.w = right - run.x;
        }
        add_run(quad, run);
    }
    cut.covered_after.resize(cut.covered_before.size());
    for (int row = first_row; row < end_row; ++row)
        std::memcpy(kept_for(cut.covered_after, row), covered_in(row), columns);
    cut.pieces.clear();
    for (std::size_t at = first_piece; at < kept_.size(); ++at) cut.pieces.push_back(kept_[at].clip);
    cut.was_cut = true;
    cut.was_solid = is_solid;
}

// The last frame's cut of the same quad over the same pixels, or a new one, none of whose tiles are found yet. Cuts
// mostly come in the same order as in the last frame, so the search begins where this one would lie there.
OverdrawFilter::Cut& OverdrawFilter::cut_of(const Quad& quad, const SDL_Rect& area, const OpacityMap& opacity) {
    static_assert(sizeof(Cut::Key) == 9 * sizeof(std::uint64_t), "no padding between the fields");
    Cut::Key key;
    key.texture = quad.texture->serial;
    key.opacity = &opacity;
    const float part[] = {quad.part.min.x, quad.part.min.y, quad.part.max.x, quad.part.max.y};
    const float place[] = {quad.place.x_axis.x, quad.place.x_axis.y, quad.place.y_axis.x,
                           quad.place.y_axis.y, quad.place.origin.x, quad.place.origin.y};
    const int shown[] = {area.x, area.y, area.w, area.h};
    std::memcpy(key.part, part, sizeof(part));
    std::memcpy(key.place, place, sizeof(place));
    std::memcpy(key.area, shown, sizeof(shown));
    // Bit for bit, so that a value that compares equal to another but is not, as -0 is to 0, is never taken for it.
    // The texture tells most of the others apart at once.
    const std::size_t count = last_cuts_.size();
    for (std::size_t i = 0, at = cuts_.size(); i < count; ++i, ++at) {
        if (at >= count) at = 0;
        Cut& last = last_cuts_[at];
        if (last.key.texture == key.texture && !last.is_taken && std::memcmp(&last.key, &key, sizeof(key)) == 0) {
            last.is_taken = true;
            Cut& cut = cuts_.emplace_back(std::move(last));
            cut.is_taken = false;
            return cut;
        }
    }
    Cut& cut = cuts_.emplace_back();
    if (!spares_.empty()) {
        std::swap(cut, spares_.back());
        spares_.pop_back();
        cut.was_cut = false;
    }
    cut.key = key;
    const int columns = tiles_for(area.x + area.w) - area.x / kTile, rows = tiles_for(area.y + area.h) - area.y / kTile;
    cut.tiles.assign(static_cast<std::size_t>(columns) * rows, 0);
    return cut;
}

// A run that continues a piece from the row above makes that piece taller.
void OverdrawFilter::add_run(const Quad& quad, const SDL_Rect& run) {
    if (run.w == 0) return;
    const auto clip_at = [&](std::size_t at) -> SDL_Rect& { return kept_[at].clip; };
    if (pieces_.add(run, kept_.size(), clip_at) == kept_.size()) kept_.emplace_back(quad).clip = run;
}

}  // namespace pier
