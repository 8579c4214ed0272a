// Passes a press on to the gear shop.
#include "ui/dialogs/buy_button.h"

#include "fishing/gear_shop.h"

namespace pier {

void BuyButton::OnClick() {
    if (type == 0) return shop->BuyRod(level, iconTransform);
    shop->BuyTong(level, iconTransform);
}

}  // namespace pier
