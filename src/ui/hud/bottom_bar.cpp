// Which buttons the bottom bar shows, and when its notice dot is lit.
#include "ui/hud/bottom_bar.h"

#include "core/game_var.h"

namespace pier {
namespace {

// Swaps locked bar buttons for their placeholders by the progress flags, and keeps the crew dot up
// to date. The dot is polled: every 30 frames the slots are tested in turn until one can be hired
// or levelled with the pearls in hand.
constexpr int kFramesBetweenNotices = 30;
constexpr int kLastNoticedLevel = 49;
constexpr int kPearlsToNoticeAHire = 100;

bool deserves_notice(int slot) {
    using Bar = handan_btn_manager;
    if (Bar::IsLocked(slot)) return false;
    // Hiring goes in order: an empty slot counts only when the one before it is filled. Slot 0
    // asks for slot -1, which is never hired, so while empty it lights nothing.
    if (!Bar::GetRecruitStatus(slot)) return Bar::GetRecruitStatus(slot - 1) && GameVar.PEARL >= kPearlsToNoticeAHire;
    return GameVar.FisherLV[slot] <= kLastNoticedLevel && GameVar.PEARL >= GameVar.GetFisherLevelCost(slot);
}

}  // namespace

void handan_btn_manager::set_button_hide_show() {
    object().find("btn_build")->set_active(GameVar.F_1);
    object().find("q_build")->set_active(!GameVar.F_1);
    object().find("btn_sisul")->set_active(GameVar.FLOOR_1F);
    object().find("q_sisul")->set_active(!GameVar.FLOOR_1F);
    object().find("q_store")->set_active(!GameVar.FLOOR_1F);
}

void handan_btn_manager::step() {
    if (frame_count() % kFramesBetweenNotices == 0) UpdateRecruitNotice();
}

void handan_btn_manager::UpdateRecruitNotice() {
    bool is_lit = false;
    for (int slot = 0; slot < kFisherCount && !is_lit; ++slot) is_lit = deserves_notice(slot);
    notice_man->set_active(is_lit);
}

bool handan_btn_manager::IsLocked(int i) {
    // Slots 0 and 1 are never locked. Slot 2 needs house 1, since 2 / 3 + 1 is 1; slots 3 to 5
    // need house 2.
    return i >= 2 && i < kFisherCount && !GameVar.house_built(i / 3 + 1);
}

bool handan_btn_manager::GetRecruitStatus(int i) {
    return i >= 0 && i < kFisherCount && GameVar.hired(i);
}

}  // namespace pier
