/*
 * Keeps each fisher's line stretched between two points and decides which lines are seen. A line
 * is a child found by its fisher's figure name, and its FishingLine hands both ends to the Stroke
 * whenever it is posed. Hiring flags switch the line objects on and off, while the upper floors
 * are also governed by the alpha of their strokes. A boss fight points all ends at one target, and
 * ResetAllEndPoint then gives each line its own end back.
 */
#include "fishing/fishing_lines.h"

#include "core/game_var.h"
#include "engine/graphics/stroke.h"
#include "fishing/figure.h"

namespace pier {
namespace {

constexpr int kFirstUpperSlot = 6;
constexpr float kUpperLineAlpha = 119.0f / 255;

}  // namespace

void FishingLine::on_create() {
    line = object().get<Stroke>();
}

void FishingLine::pose() {
    // With either end missing, the stroke keeps the ends it had.
    if (!startPoint || !endPoint) return;
    line->from = startPoint;
    line->to = endPoint;
}

Object* fishing_line_manager::line_of(int slot) const {
    return object().find(figure_name(slot));
}

void fishing_line_manager::set_line_visible(std::string_view name, bool tt) {
    if (Object* line = object().find(name)) line->set_active(tt);
}

void fishing_line_manager::set_line() {
    // Starts at 1, so the main character's line is left as it is.
    for (int slot = 1; slot < kFisherCount; ++slot) set_line_visible(figure_name(slot), GameVar.hired(slot));
}

void fishing_line_manager::RefreshAllLines() {
    set_line();
    set_line_visible(figure_name(0), true);
}

void fishing_line_manager::SetAllEndPoint(Object* target) {
    for (FishingLine* line : object().get_all_below<FishingLine>()) line->endPoint = target;
}

void fishing_line_manager::SetAllLineVisible(bool visible) {
    for (int slot = 0; slot < kFisherCount; ++slot) {
        const bool shown = visible && GameVar.hired(slot);
        set_line_visible(figure_name(slot), shown);
        if (shown && slot >= kFirstUpperSlot) SetLineAlpha(line_of(slot), kUpperLineAlpha);
    }
}

void fishing_line_manager::ResetAllEndPoint() {
    for (int slot = 0; slot < kFisherCount; ++slot) {
        Object* line = line_of(slot);
        if (!line) continue;
        // The resting end is found through the line's own name: "f_3" goes to "show_fish_pos_f_3".
        line->get<FishingLine>()->endPoint = pos_obj_t->find("show_fish_pos_" + line->name);
        // Alpha 0 hides the line while its object stays active, so set_line can switch it on
        // without making it visible.
        if (slot >= kFirstUpperSlot) SetLineAlpha(line, 0);
    }
}

void fishing_line_manager::SetLineAlpha(Object* lineTrans, float alpha) {
    // Accepts null, so the result of line_of can be passed on untested.
    if (Stroke* stroke = lineTrans ? lineTrans->get<Stroke>() : nullptr) stroke->color.a = alpha;
}

}  // namespace pier
