// The gift-box window. The display hub opens and closes it.
#pragma once

#include "engine/object.h"

namespace pier {

// Each time it is shown it draws one of its two pictures by lot, and notes which in `GameVar.pop_box_sort`.
class pop_box : public Component {
public:
    Handle<Object> t_1, t_2;

private:
    void on_enable() override;
};

}  // namespace pier
