// The "+" amount that rises over a fisher's gauge or a paying ship.
#pragma once

#include "core/big_int.h"
#include "engine/object.h"

namespace pier {

class Text;
class fisher_manager;

class MoneyPopup : public Component {
public:
    Handle<Text> moneyText;
    Handle<Object> canvasGroup;  // what fades

    void Show(const BigInt& amount, fisher_manager* owner);
    // Hands the popup back to its manager, once for each show.
    void SafeReturn();
    // Rescues a popup whose rise was cut short.
    void ForceKill() { SafeReturn(); }

private:
    void on_enable() override;
    void on_disable() override;

    Routine MoveFade();

    Handle<fisher_manager> manager;
    bool isReturned = false;
};

// Gives a heart its lifetime.
class HeartEffect : public Component {
public:
    float tt = 0;

private:
    void on_start() override { object().destroy_after(tt); }
};

}  // namespace pier
