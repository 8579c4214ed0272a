// The heavy drop-in of a factory floor or a delivery area.
#pragma once

#include "buildings/drop_in.h"
#include "core/fx/feedback.h"

namespace pier {

class factory_outside : public DropIn {
public:
    factory_outside() : DropIn({1.25f, 0.65f}, {0.9f, 1.15f}) {}

private:
    void on_landed() override { play("build_big"); }
};

}  // namespace pier
