// Gathers runs of tiles along rows into rectangles: a run that lies just below one of the row above, as wide and in the
// same place, makes that one taller. The tracker's changes and the pieces of a quad cut by the filter are both made so.
#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace pier {

// The rectangles are the caller's, found by their index. Runs come row by row, and along each row from left to right.
class RowRuns {
public:
    // Before another set of rectangles.
    void restart() {
        above_.clear();
        reaching_.clear();
        next_above_ = 0;
    }
    // Before each row.
    void next_row() {
        std::swap(above_, reaching_);
        reaching_.clear();
        next_above_ = 0;
    }
    // The index of the rectangle that the run made taller, or `fresh`, where the caller is to keep it as a new one.
    // `rectangle_at` gives the rectangle at an index, to be changed.
    template <class RectangleAt>
    std::size_t add(const SDL_Rect& run, std::size_t fresh, RectangleAt&& rectangle_at) {
        // Only those that reach the row above can go on, and they come from left to right, as the runs do.
        while (next_above_ < above_.size() && rectangle_at(above_[next_above_]).x < run.x) ++next_above_;
        if (next_above_ < above_.size()) {
            SDL_Rect& above = rectangle_at(above_[next_above_]);
            if (above.x == run.x && above.w == run.w) {
                above.h += run.h;
                reaching_.push_back(above_[next_above_]);
                return above_[next_above_];
            }
        }
        reaching_.push_back(fresh);
        return fresh;
    }

private:
    // The rectangles that reach down to the row above, and those that reach this one, from left to right.
    std::vector<std::size_t> above_, reaching_;
    std::size_t next_above_ = 0;
};

}  // namespace pier
