// The twelve fishing lines.
#pragma once

#include <string_view>

#include "engine/object.h"

namespace pier {

class Stroke;

// Stretches the Stroke of its object between two points, each time a picture is drawn.
class FishingLine : public Component {
public:
    Handle<Stroke> line;
    Handle<Object> startPoint;
    Handle<Object> endPoint;

private:
    void on_create() override;
    void pose() override;
};

// Its children "kim" and "f_1" to "f_11" are the lines.
class fishing_line_manager : public Component {
public:
    // Holds the resting ends: "show_fish_pos_" followed by a line's name.
    Handle<Object> pos_obj_t;

    // A name without a line does nothing.
    void set_line_visible(std::string_view name, bool tt);
    // Shows the friends' lines by their hiring flags; the second also shows the main character's.
    void set_line();
    void RefreshAllLines();

    // For a boss fight. The lines of the two upper floors show faintly during it, and not at all afterwards.
    void SetAllEndPoint(Object* target);
    void SetAllLineVisible(bool visible);
    void ResetAllEndPoint();
    static void SetLineAlpha(Object* lineTrans, float alpha);

private:
    void on_create() override { set_line(); }
    Object* line_of(int slot) const;
};

}  // namespace pier
