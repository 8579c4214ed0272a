// A save on demand, for a control of the scene to be bound to.
#pragma once

#include "core/game_var.h"
#include "engine/component.h"

namespace pier {

class SaveRoutine : public Component {
public:
    void SaveCall() { GameVar.Save(); }
};

}  // namespace pier
