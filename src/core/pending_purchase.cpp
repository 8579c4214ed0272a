/*
 * Keeps a list of the purchases whose goods are still outstanding and one flag, shared by them,
 * for a save put off meanwhile; the delivery that empties the list makes that save.
 */
#include "core/pending_purchase.h"

#include <utility>
#include <vector>

#include "core/game_var.h"

namespace pier {
namespace {

std::vector<PendingPurchase*> pending;
bool is_save_owed = false;

}  // namespace

PendingPurchase::~PendingPurchase() {
    std::erase(pending, this);
    if (pending.empty()) is_save_owed = false;
}

void PendingPurchase::begin(std::function<void()> goods) {
    // The new payment has been taken already, so an owed save goes on waiting.
    if (const auto earlier = std::exchange(goods_, std::move(goods))) {
        earlier();
    } else {
        pending.push_back(this);
    }
}

void PendingPurchase::deliver() {
    if (!goods_) return;
    // Emptied before the goods run, so a nested call finds nothing left and cannot hand them over
    // twice.
    std::exchange(goods_, nullptr)();
    std::erase(pending, this);
    if (pending.empty() && std::exchange(is_save_owed, false)) GameVar.Save();
}

void PendingPurchase::deliver_all() {
    while (!pending.empty()) pending.front()->deliver();
}

bool PendingPurchase::postpone_save() {
    is_save_owed = !pending.empty();
    return is_save_owed;
}

}  // namespace pier
