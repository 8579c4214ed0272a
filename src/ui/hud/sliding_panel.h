// How the bottom panels come and go.
#pragma once

#include "engine/object.h"

namespace pier {

// The base of a bottom panel's script. It stands on the sheet, whose parent is the object that the hub shows.
// It uses no hooks, so they are all free for the script.
class SlidingPanel : public Component {
public:
    float speed = 7000;
    float targetY = 0;

    // Slides the sheet down to `targetY`, then hides its parent.
    void shut_down();
    bool is_closing() const { return is_routine_running(slide_); }

private:
    Routine MoveDown();

    RoutineId slide_{};
};

// Brings a sheet up from below each time it is shown.
class PanelEntrance : public Component {
public:
    PanelEntrance(float closed_y, float open_y) : closed_y_(closed_y), open_y_(open_y) {}

private:
    void on_enable() override;

    float closed_y_;
    float open_y_;
};

}  // namespace pier
