// Things that move between fixed stops within their parent. Speeds are in units a smoothed second.
#pragma once

#include "engine/object.h"

namespace pier::scenery {

// Rides a short belt round and round while it is switched on, at a speed that its name gives: "chip_1" to "chip_4".
class chip : public Component {
public:
    void Chip_Go() { runs_ = true; }
    void Chip_Stop() { runs_ = false; }

private:
    void on_create() override;
    void late_step() override;

    float speed_ = 0;
    float end_ = 0;
    bool runs_ = false;
};

// Bobs up and down behind a desk.
class DeskFace : public Component {
    void late_step() override;

    bool rises_ = true;
};

// Falls from on high each time it is shown.
class box : public Component {
    void on_enable() override;
    void late_step() override;

    bool has_landed_ = false;
};

// Half of a split star: "break_1" flies up for a second, "break_2" down. Hiding it puts it back.
class BreakStar : public Component {
    void on_create() override;
    void on_enable() override { start_routine(fly()); }
    void on_disable() override;
    void late_step() override;
    Routine fly();

    float speed_ = 0;
    float rest_y_ = 0;
    bool flies_ = false;
};

}  // namespace pier::scenery
