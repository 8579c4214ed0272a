/*
 * Shows the gear of both types as cells in two lists and moves it between the stock and a fisher.
 * Refresh rebuilds both lists from the Gear tables according to mode and currentFisherIndex. A
 * click on a cell goes through InventoryItemUI back to WarehouseUI::OnClickItem, which changes the
 * tables, and show_new_gear then updates the views that depend on them.
 */
#include "fishing/warehouse.h"

#include <algorithm>

#include "buildings/house/house_manager.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/widgets/button.h"
#include "fishing/figure.h"
#include "fishing/fisher_detail.h"

namespace pier {

void WarehouseUI::on_create() {
    ahouse_manager = find_tagged<house_manager>("house_manager");
}

void WarehouseUI::Refresh() {
    // Refresh runs on enabling and again on request, so the old cells have to go first or the
    // lists would double.
    for (Object* list : {unusedParent.get(), usedParent.get()}) {
        for (Object* cell : list->children()) cell->destroy();
    }
    for (const ItemType type : kItemTypes) {
        list_stock(type);
        list_in_use(type);
    }

    const bool equips = mode == WarehouseMode::Equip;
    returnBtn->set_active(equips);
    camera_button->set_active(equips);
    expl_txt->set_text(equips ? "" : tr("보유한 도구는 '인력' 상세정보창에서 장착할수 있습니다"));
    usedTitleText->set_text(equips ? tr(GameVar.name[currentFisherIndex]) + " " + tr("사용중") : tr("사용중인 도구"));
}

const std::string& WarehouseUI::icon_of(ItemType type, int level) const {
    // The level is the index itself, so it must stay below 6 for a rod and below 5 for the other
    // type.
    return type == ItemType::Rod ? rodSprites[level] : tongSprites[level];
}

void WarehouseUI::list_stock(ItemType type) {
    const Gear gear = Gear::of(type);
    for (int n = 0; n < kGearLevelsOnSale; ++n) {
        // The loop counts places in the sale order, and level_on_sale turns each into the level
        // that indexes stock, names and pictures.
        const int level = gear.level_on_sale(n);
        if (gear.stock[level] <= 0) continue;
        CreateItem(*unusedParent, icon_of(type, level), gear.stock[level], level, type, mode == WarehouseMode::Equip);
    }
}

// One cell a level, in the order in which the levels first occur.
void WarehouseUI::list_in_use(ItemType type) {
    const Gear gear = Gear::of(type);
    // While equipping, the span shrinks to the one slot of the current fisher, so each type gives
    // at most one cell.
    const std::span<int> held = mode == WarehouseMode::Equip ? gear.held.subspan(currentFisherIndex, 1) : gear.held;
    for (auto level = held.begin(); level != held.end(); ++level) {
        // Leaves out basic gear and any level that has occurred earlier in the span. With a basic
        // level of 0, held levels 2, 0, 3, 2 give a cell for level 2 with count 2 and one for
        // level 3 with count 1.
        if (*level <= gear.basic_level || std::ranges::find(held, *level) != level) continue;
        const auto count = static_cast<int>(std::ranges::count(held, *level));
        CreateItem(*usedParent, icon_of(type, *level), count, *level, type, false);
    }
}

void WarehouseUI::CreateItem(Object& parent, const std::string& icon, int count, int level, ItemType type,
                             bool isClickable) {
    spawn(itemPrefab, &parent).get<InventoryItemUI>()->Init(icon, count, level, type, *this, isClickable);
}

void WarehouseUI::OnClickItem(ItemType type, int level) {
    const Gear gear = Gear::of(type);
    if (level == gear.held[currentFisherIndex]) return;
    // The old tool must be taken back before its slot is overwritten, since the slot is the record
    // of what the fisher holds.
    gear.take_back(currentFisherIndex);
    gear.held[currentFisherIndex] = level;
    // Cannot fall below zero by a click on a fresh list, as list_stock makes cells only for levels
    // with stock left.
    --gear.stock[level];

    play("part");
    toast("장착 되었습니다");
    show_new_gear();
    // No Refresh is needed here, because enabling the window again runs it. OnClickReturn keeps
    // the window open and so refreshes by itself.
    object().set_active(false);
}

void WarehouseUI::OnClickReturn() {
    for (const ItemType type : kItemTypes) Gear::of(type).take_back(currentFisherIndex);
    toast(tr("반납 완료"));
    play("button");
    show_new_gear();
    Refresh();
}

void WarehouseUI::show_new_gear() {
    if (detailUI) detailUI->RefreshUI();
    ApplyRodToCharacter();
    ahouse_manager->SetTongAll();
}

void WarehouseUI::ApplyRodToCharacter() {
    // A slot without a figure is passed over; its gear has changed all the same.
    if (stickman* figure = stickmans[currentFisherIndex]) figure->set_rod(true);
}

void WarehouseUI::MoveCameraToFisher() {
    ahouse_manager->look_at_floor(GameVar.GetFloorIndexByFisher(currentFisherIndex) + 1);
}

void InventoryItemUI::Init(const std::string& sprite, int count, int level, ItemType type, WarehouseUI& popup,
                           bool isClickable) {
    itemLevel = level;
    itemType = type;
    parent = popup;
    _isclikable = isClickable;

    const Gear gear = Gear::of(type);
    icon->set_sprite(sprite);
    countText->set_text(std::to_string(count));
    name_text->set_text(tr(gear.names[level]));
    bonus_text->set_text("+" + std::to_string(gear.pearl_bonus[level]));

    Button& button = *object().get<Button>();
    button.gives = isClickable;
    // The words are appended to the name, so Init may run only once on a cell. Refresh spawns new
    // cells instead of filling old ones again.
    if (isClickable) button.action.name += ' ' + action_word(type) + ' ' + action_word(level);
}

void InventoryItemUI::OnClickItem() {
    // The flag was fixed when the cell was made, while the mode is read at the click, so both have
    // to allow it.
    if (parent->mode != WarehouseMode::ViewOnly && _isclikable) parent->OnClickItem(itemType, itemLevel);
}

}  // namespace pier
