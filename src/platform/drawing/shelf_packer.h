// Finds room for small rectangles in a square, on shelves of like height, and takes it back.
#pragma once

#include <SDL_rect.h>

#include <optional>
#include <vector>

namespace pier {

class ShelfPacker {
public:
    explicit ShelfPacker(int side) : side_(side) {}

    std::optional<SDL_Rect> take(int width, int height);
    void give_back(const SDL_Rect& place);

private:
    struct Shelf {
        int top;
        int height;
        std::vector<char> is_taken;  // for each cell along it
    };

    int side_;
    std::vector<Shelf> shelves_;
};

}  // namespace pier
