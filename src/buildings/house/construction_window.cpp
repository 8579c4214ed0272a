#include "buildings/house/construction_window.h"

#include "core/game_var.h"
#include "core/text/localization.h"

namespace pier {

void pop_3_button::on_enable() {
    TabHeader::on_enable();
    label_tab(2, tr("공장건물"));
    label_tab(3, tr("연구소"));
    label_tab(4, tr("장소"));
}

bool pop_3_button::is_locked(int id) const {
    return id == 2 ? !GameVar.FLOOR_1F : id > 2 && !GameVar.FACTORY_1F;
}

// The house tab's script stands beside the header, so showing its page does not redraw it.
void pop_3_button::SetPopup(int id) {
    TabHeader::SetPopup(id);
    if (id == 1) object().get<pop_3>()->RefreshUI();
}

}  // namespace pier
