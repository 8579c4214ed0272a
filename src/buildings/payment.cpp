// The one place where a purchase for coins is refused or charged.
#include "buildings/payment.h"

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/stage.h"
#include "ui/hud/ui_manager.h"

namespace pier {

bool pay_coins(const BigInt& price) {
    if (GameVar.COIN < price) {
        refuse("돈이 부족합니다");
        return false;
    }
    GameVar.COIN -= price;
    find_tagged<UIManager>("ui_manager")->SetCoin();
    return true;
}

}  // namespace pier
