// A facility, a work table or a factory signboard: what follows when it has dropped into its place.
#pragma once

#include "buildings/drop_in.h"

namespace pier {

class UIManager;
class sisul_manager;

// The object's name tells it what it is.
class sisulmul_outside : public DropIn {
public:
    sisulmul_outside() : DropIn({1.1f, 0.8f}, {0.95f, 1.05f}) {}

    // Opens the ability draw, if the object is one of the shop's facilities.
    void show_avil_select();

private:
    void on_start() override;
    void on_landed() override;

    Handle<UIManager> aUIManager;
    Handle<sisul_manager> asisul_manager;
};

}  // namespace pier
