#include "core/exit_dialog.h"

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "core/settings.h"
#include "engine/services/services.h"

namespace pier {

void CtrExit::on_enable() {
    GameVar.POP_UP = true;
    Back->set_active(true);
    // These three stay Korean in every language; the buttons' pictures say the same.
    title_txt->set_text("낚시를 멈추겠습니까?");
    btn_txt_1->set_text("그만 할래요");
    btn_txt_2->set_text("게속 할래요");
}

void CtrExit::on_disable() {
    GameVar.POP_UP = false;
    if (Back) Back->set_active(false);
}

void CtrExit::no() {
    play("button");
    object().set_active(false);
}

void CtrExit::open_link(int index) {
    play("taza");
    services.desktop->open_link(settings.exit_links[index]);
}

}  // namespace pier
