/*
 * Stacks shelves from the top of the square down and marks their cells as taken or free. A shelf
 * keeps its height once opened, even when it is empty again.
 */
#include "platform/drawing/shelf_packer.h"

#include <algorithm>

namespace pier {
namespace {

constexpr int kCell = 8;

int cells_for(int pixels) {
    return (pixels + kCell - 1) / kCell;
}

}  // namespace

std::optional<SDL_Rect> ShelfPacker::take(int width, int height) {
    const int snug = cells_for(height) * kCell;
    for (Shelf& shelf : shelves_) {
        // A height of 30 needs 32, and takes shelves from 32 to 40 high, so that low pictures do
        // not fill tall shelves.
        if (shelf.height < snug || shelf.height > snug + snug / 4) continue;
        const auto gap = std::ranges::search_n(shelf.is_taken, cells_for(width), false);
        if (gap.empty()) continue;
        std::ranges::fill(gap, true);
        return SDL_Rect{static_cast<int>(gap.begin() - shelf.is_taken.begin()) * kCell, shelf.top, width, height};
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + snug > side_ || width > side_) return {};
    shelves_.push_back({top, snug, std::vector<char>(side_ / kCell)});
    return take(width, height);
}

void ShelfPacker::give_back(const SDL_Rect& place) {
    // The place must be as `take` gave it: its y finds the shelf, its width the cells.
    Shelf& shelf = *std::ranges::find(shelves_, place.y, &Shelf::top);
    std::fill_n(shelf.is_taken.begin() + place.x / kCell, cells_for(place.w), false);
}

}  // namespace pier
