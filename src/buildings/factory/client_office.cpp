/*
 * Shows the state of each floor's client search and decides what a request leads to. A floor's
 * button is locked without a factory, open for a search, or marked as in progress once the client
 * is won. A successful request only stores the floor in GameVar.TEST_SELECT_FLOOR and opens a
 * dialogue; the delivery test reads the floor from there.
 */
#include "buildings/factory/client_office.h"

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/stage.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

constexpr int kOfferDialogue = 1010;  // and the next three, by floor
constexpr int kNoWorkerDialogue = 1016;
constexpr int kMonsterDialogue = 1017;  // likewise

constexpr const char* kNotComplete = "공장 완성도 100% 후에 엔딩을 볼수 있습니다!";

// The ending gates speak Korean in every language.
void bar_ending(const char* reason) {
    play("button_up");
    toast(reason);
}

}  // namespace

void pop_company::on_create() {
    aUIManager = find_tagged<UIManager>("ui_manager");
}

void pop_company::on_enable() {
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        SetCompanyBtn(*company_imgs[floor - 1], GameVar.factory_built(floor), GameVar.client_won(floor));
    }
}

void pop_company::SetCompanyBtn(Image& img, bool hasFactory, bool hasCompany) const {
    // The missing factory is tested first, so an unbuilt floor looks locked whatever hasCompany
    // says.
    img.set_sprite(GetSprite(!hasFactory ? "btn_search_com_1" : hasCompany ? "btn_search_com_2" : "btn_search_com"));
    img.object().find("unlock")->set_active(!hasFactory);
    img.object().find("find")->set_active(hasFactory && !hasCompany);
    img.object().find("ing")->set_active(hasFactory && hasCompany);
}

void pop_company::request_client(int floor) {
    if (!GameVar.factory_built(floor) || GameVar.client_won(floor)) return;
    int dialogue = kOfferDialogue + floor - 1;
    // The boss requirement comes before the worker one, so a player who lacks both hears about the
    // monster. Floor 3 needs a boss_index of at least 3 and otherwise opens dialogue 1019.
    if (GameVar.boss_index < floor) {
        dialogue = kMonsterDialogue + floor - 1;
    } else if (!GameVar.worker_hired(3 * (floor - 1))) {
        dialogue = kNoWorkerDialogue;
    } else {
        GameVar.TEST_SELECT_FLOOR = floor;
    }
    play("button");
    aUIManager->show_dialog(dialogue);
    aUIManager->pop_company_x();
}

void pop_company::btn_ending_1() {
    if (GameVar.boss_index < 4 || GameVar.GAME_COMPLETE_PER != 100) return bar_ending(kNotComplete);
    GameVar.ENDING_1 = true;
}

void pop_company::btn_ending_2() {
    if (!GameVar.ENDING_1) return bar_ending("첫번째 엔딩을 먼저 보고 오세요");
    if (GameVar.boss_index < 10 || GameVar.GAME_COMPLETE_PER < 100) bar_ending(kNotComplete);
}

}  // namespace pier
