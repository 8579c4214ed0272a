/*
 * Draws a number from 1 up: 5 or less shows `t_1`, more shows `t_2`.
 */
#include "world/bonus/gift_box.h"

#include "core/game_var.h"
#include "engine/random.h"

namespace pier {

void pop_box::on_enable() {
    const bool is_first = random_int(1, 11) <= 5;
    t_1->set_active(is_first);
    t_2->set_active(!is_first);
    GameVar.pop_box_sort = is_first ? 1 : 2;
}

}  // namespace pier
