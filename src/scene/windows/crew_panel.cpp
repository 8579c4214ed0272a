// The crew panel: a row for each fisher, and the factory's staff on its second tab.
#include "fishing/crew_panel.h"

#include "scene/balance.h"
#include "scene/builders.h"
#include "scene/kit/panels.h"
#include "scene/windows/level_flash.h"
#include "scene/windows/staff_page.h"

namespace pier {
namespace {

// Fills a panel with two tabs: a list of fishers on the first page, and a second page handed to
// build_staff_page. build_crew_panel has to create the list before its loop, because
// add_fisher_row hangs every row in panel.grid_t. Each row stores its widgets in panel.fishers at
// its slot, and its buttons pass that slot back, so one pair of handlers on pop_1 serves the whole
// crew.
constexpr float kRowHeight = 104;
// Picked by slot / 3 for slots from 2 up: slot 2 gets the first reason, 3 to 5 the second, 6 to 8
// the third and 9 to 11 the fourth. Slot 12 would read past the end, so a larger crew needs more
// reasons.
constexpr std::array kLockReasons{"낚시터 1층을 지으면 열립니다", "낚시터 2층을 지으면 열립니다",
                                  "낚시터 3층을 지으면 열립니다", "낚시터 4층을 지으면 열립니다"};

void add_facts(Object& card, FisherUI& row) {
    Object& facts = add_column(card, kFillBoth, {.across = Align::Start});
    Object& heading = add_row(facts, {kFill, 32}, {.gap = 6});
    row.nameTxt = add_label(heading, kFillBoth, flush_left(23));
    // Must be set before the hint is added at the end, which finds the badge as the parent of this
    // label.
    row.levelTxt = add_badge(heading, {86, 28});
    row.moneyTxt = add_amount(facts, "icon_coin", {kFill, 26}, flush_left(19));

    Object& skills = add_row(facts, {kFill, 26}, {.along = Align::Start});
    row.gageSecTxt = add_amount(skills, "icon_clock", {104, 26}, flush_left(19));
    row.pearlTxt = add_amount(skills, "icon_pearl", {120, 26}, flush_left(19));

    // A hint that the row opens his details. It hangs on the badge, as only those on the crew have either.
    add_picture(*row.levelTxt->object().parent(), "icon_search", {26, 26}).object().pin(kRight, {-15, -57});
}

void add_fisher_row(pop_1& panel, int slot) {
    FisherUI& row = panel.fishers[slot];
    row.isMainCharacter = slot == 0;
    row.recruitCost = balance::kFisherHire[slot];

    // The outer object holds both the card and, for a locked slot, its cover. The cover is added
    // to it last, once the card and its buttons exist.
    Object& self = add_column(*panel.grid_t, {kFill, kRowHeight});
    // Names count from 1 while slots and icons count from 0: slot 0 is named "1" and shows
    // fisher_icon_0.
    self.name = std::to_string(slot + 1);
    Object& card = add_card(self, kRowHeight);
    card.name = "bg";
    // The whole card is a button of its own, apart from the price button inside it.
    card.add<Button>(ACTION(panel, OnFisherBgButton, slot)).gives = false;

    row.faceImg = add_tile(card, "fisher_icon_" + std::to_string(slot), 84);
    row.face = row.faceImg->object();
    add_facts(card, row);

    const PriceButton button = add_price_button(card, "", "icon_pearl", {144, 80}, ACTION(panel, OnFisherButton, slot));
    row.buttonImg = button.face;
    row.buttonTxt = button.verb;
    row.costTxt = button.price;
    add_level_flash(card, {kPanelPageSize.x - 24, kRowHeight - 12});

    // The first two can fish from the shore.
    if (slot >= 2) add_caption(add_lock_cover(self), kLockReasons[slot / 3], {340, 60}, flush_left(22));
}

}  // namespace

void build_crew_panel(GameScene& scene) {
    const Panel sheet = add_panel(scene, 1, {"낚시꾼", "공장인력"});
    auto& panel = sheet.add_script<pop_1>();
    sheet.add_header<pop_1_button>();
    panel.effectSprites = level_flash_sprites();
    panel.frameRate = kLevelFlashRate;
    panel.grid_t = add_list(sheet.page(1), kFillBoth);
    for (int slot = 0; slot < kFisherCount; ++slot) add_fisher_row(panel, slot);

    build_staff_page(scene, sheet.page(2));
}

}  // namespace pier
