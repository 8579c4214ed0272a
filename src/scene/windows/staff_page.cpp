/*
 * Puts the tab script on the page and builds the workers' list under it. Each row writes its
 * handles into the script's staff entry of the same index, and its button sends that index back to
 * OnStaffButton. Titles are looked up by worker, products and lock reasons by floor.
 */
#include "scene/windows/staff_page.h"

#include "buildings/factory/staff_manager.h"
#include "buildings/factory/staff_tab.h"
#include "core/game_var.h"
#include "core/text/localization.h"
#include "scene/balance.h"
#include "scene/kit/panels.h"
#include "scene/windows/level_flash.h"
#include "world/camera/camera_controller.h"

namespace pier {
namespace {

constexpr float kRowHeight = 104;
// Looked up by worker index without a bounds check, so it needs an entry for each index below
// kWorkerCount.
constexpr std::array kJobTitles{"손질 반장", "손질 기사", "손질 막내", "조리 반장", "조리 기사", "조리 막내",
                                "구이 반장", "구이 기사", "구이 막내", "해체 반장", "해체 기사", "해체 막내"};
// Looked up by floor less one, as the products are, so worker_floor must give 1 to 4.
constexpr std::array kLockReasons{"공장 1층을 지으면 열립니다", "공장 2층을 지으면 열립니다",
                                  "공장 3층을 지으면 열립니다", "공장 4층을 지으면 열립니다"};
constexpr std::array kProducts{"1층 · 소형어 포장", "2층 · 중형어 포장", "3층 · 대형어 포장", "4층 · 초대형어 포장"};

void add_staff_row(Object& list, int index, pop_1_factory& tab) {
    const int floor = worker_floor(index);
    StaffUI& row = tab.staff[index];
    row.recruitCost = balance::kWorkerHire[index];
    Object& self = add_column(list, {kFill, kRowHeight});
    // The row's name counts from 1 and its face from 0: the first worker is "1" but wears
    // "worker_icon_0".
    self.name = std::to_string(index + 1);
    Object& card = add_card(self, kRowHeight);
    card.name = "bg";

    row.faceImg = add_tile(card, "worker_icon_" + std::to_string(index), 84);
    row.face = row.faceImg->object();

    Object& facts = add_column(card, kFillBoth, {.across = Align::Start});
    Object& heading = add_row(facts, {kFill, 32}, {.gap = 6});
    add_caption(heading, kJobTitles[index], kFillBoth, flush_left(23));
    row.levelTxt = add_badge(heading, {86, 28});
    row.gageSecTxt = add_amount(facts, "icon_clock", {kFill, 26}, flush_left(19));
    Text& product = add_amount(facts, "pack_" + std::to_string(floor), {kFill, 26}, flush_left(18, kFadedInk));
    product.object().add<LocalizedText>(kProducts[floor - 1]);

    const PriceButton button = add_price_button(card, "", "icon_pearl", {144, 80}, ACTION(tab, OnStaffButton, index));
    row.buttonImg = button.face;
    row.buttonTxt = button.verb;
    row.costTxt = button.price;
    // The shine is 92 high, 12 less than the row.
    add_level_flash(card, {kPanelPageSize.x - 24, kRowHeight - 12});

    // The first two rows stay in plain view, to show what the factory will bring.
    if (index >= 2) add_caption(add_lock_cover(self), kLockReasons[floor - 1], {340, 60}, flush_left(22));
}

}  // namespace

void build_staff_page(GameScene& scene, Object& page) {
    auto& tab = page.add<pop_1_factory>();
    scene.link(tab.cam);
    tab.effectSprites = level_flash_sprites();
    tab.frameRate = kLevelFlashRate;
    // The list must be stored before the loop, which adds each row through this handle.
    tab.grid_t = add_list(page, kFillBoth);
    for (int index = 0; index < kWorkerCount; ++index) add_staff_row(*tab.grid_t, index, tab);
}

}  // namespace pier
