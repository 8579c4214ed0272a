/*
 * Wraps a template so that its copies are built hidden, then hands them out from the front of a
 * queue and takes them back at its end.
 */
#include "engine/pool.h"

#include <algorithm>

namespace pier {

void Pool::fill(const Template& original, Object& parent, int count) {
    hidden_ = {original.name, [build = original.build](Object& copy) {
                   build(copy);
                   copy.set_active(false);
               }};
    parent_ = parent;
    for (int i = 0; i < count; ++i) idle_.emplace_back(spawn(hidden_, parent_));
}

Object& Pool::take() {
    Object* copy = nullptr;
    // The loop's step also pops the copy just found, and passes over handles whose object is gone.
    for (; !copy && !idle_.empty(); idle_.pop_front()) copy = idle_.front();
    if (!copy) copy = &spawn(hidden_, parent_);
    copy->set_active(true);
    return *copy;
}

void Pool::give_back(Object& copy) {
    copy.set_active(false);
    // A copy queued twice could be handed to two users at once.
    if (std::ranges::find(idle_, &copy, &Handle<Object>::get) == idle_.end()) idle_.emplace_back(copy);
}

}  // namespace pier
