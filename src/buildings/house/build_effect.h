// The cloud of dust and hammering from which a floor of the house or the factory emerges.
#pragma once

#include <string>

#include "engine/object.h"

namespace pier {

class house_manager;

// Plays when its object is shown, and hides it again 2.6 s later. Its children are "effect_1" to "effect_5".
class build_effect_obj : public Component {
public:
    // In the mode "floor" the house goes on with its floor when the dust has cleared.
    void set_sort(std::string ss) { construct_sort = std::move(ss); }

private:
    void on_create() override;
    void on_enable() override;

    void show_next();
    Routine hide();
    Object& puff(int number) const;

    Handle<house_manager> ahouse_manager;
    int index = 0;
    std::string construct_sort;
};

}  // namespace pier
