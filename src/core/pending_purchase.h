// A purchase that is paid for at once but arrives at the end of an animation.
#pragma once

#include <functional>

namespace pier {

// A saved game holds both the payment and the goods, or neither: while a purchase is pending `GameVar.Save` waits for
// it, and `GameVar.SaveOnLeaving` delivers it early. Keep one as a member of the script that plays the animation.
class PendingPurchase {
public:
    PendingPurchase() = default;
    PendingPurchase(const PendingPurchase&) = delete;
    PendingPurchase& operator=(const PendingPurchase&) = delete;
    ~PendingPurchase();

    // Call in the frame of the payment. `goods` changes the game's state only; what is seen and heard stays in the
    // animation. A purchase that this one still holds is delivered first.
    void begin(std::function<void()> goods);
    // Hands the goods over unless that has happened, and makes up for a save that had to wait.
    void deliver();

    static void deliver_all();
    // True when a save must wait. It is then made as soon as the last purchase is delivered.
    static bool postpone_save();

private:
    std::function<void()> goods_;
};

}  // namespace pier
