// A first-in first-out store of hidden copies of one template. It grows to the peak of demand and never shrinks.
#pragma once

#include <deque>

#include "engine/stage.h"

namespace pier {

class Pool {
public:
    // Says what to copy and where, and makes `count` copies in advance. Those are not created until first taken.
    void fill(const Template& original, Object& parent, int count);

    // The oldest copy, or a new one, shown.
    Object& take();
    // Hides the copy and queues it. A copy that is queued already stays where it is.
    void give_back(Object& copy);

    std::size_t size() const { return idle_.size(); }

private:
    Template hidden_;
    Handle<Object> parent_;
    std::deque<Handle<Object>> idle_;
};

}  // namespace pier
