// The tool warehouse: one shelf for the stock and one for what is in use.
#include "fishing/warehouse.h"

#include "fishing/figure.h"
#include "fishing/fisher_detail.h"
#include "fishing/fisher_manager.h"
#include "scene/builders.h"
#include "scene/kit/windows.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = 2;
constexpr Vec2 kCellSize{126, 112};
// The pitch is the cell plus a gap of 6 each way, 132 by 118. Shelf boxes, empty places and cells
// are all laid out by it, so they stay aligned when the cell size changes.
constexpr Vec2 kCellPitch = kCellSize + Vec2{6, 6};

// Counts from the top left, row by row, around the middle of the shelf. Index 0 lies -1.5 columns
// and 0.5 rows out, at {-198, 59}; index 7 is at {198, -59}. The row comes from whole-number
// division, and an index of 8 would land at y -177, below the shelf.
Vec2 place_on_shelf(int index) {
    return kCellPitch * Vec2{index % kColumns - (kColumns - 1) / 2.0f, (kRows - 1) / 2.0f - index / kColumns};
}

// Puts a new cell into the first free place of its shelf.
class ShelvedCell : public Component {
    // The cell already counts among its parent's children, hence the minus one. The place follows
    // from the count at this moment; it is not worked out again here when a sibling goes.
    void on_create() override { object().position = place_on_shelf(std::ssize(object().parent()->children()) - 1); }
};

// Gives the object that takes the cells; the empty places show behind it.
Object& add_shelf(Object& body) {
    Object& shelf = add_box(body, {kFill, kCellPitch.y * kRows});
    for (int index = 0; index < kColumns * kRows; ++index) {
        wear_skin(add_box(shelf, kCellSize), "ui_inset").object().position = place_on_shelf(index);
    }
    // The cells get a parent of their own because ShelvedCell counts siblings: directly on the
    // shelf, the eight insets would push the first cell to index 8.
    return shelf.add_child("cells");
}

void build_cell(Object& cell) {
    cell.set_size(kCellSize);
    wear_skin(cell, "ui_card");
    cell.add<ShelvedCell>();
    auto& item = cell.add<InventoryItemUI>();
    cell.add<Button>(ACTION(item, OnClickItem));

    item.icon = add_picture(cell, {}, {64, 64});
    item.icon->object().pin(kTopLeft, {36, -38});
    item.countText = add_badge(cell, {42, 28});
    // The label sits inside the badge, so the badge, its parent, is what gets pinned. The bonus
    // amount below is handled alike.
    item.countText->object().parent()->pin(kTopRight, {-29, -22});
    item.bonus_text = add_amount(cell, "icon_pearl", {54, 20}, flush_left(15));
    item.bonus_text->object().parent()->pin(kTopRight, {-30, -54});
    item.name_text = add_label(cell, {kCellSize.x - 12, 38}, centred(17));
    item.name_text->object().pin(kBottom, {0, 25});
}

Object& add_shelf_heading(Object& body, std::string_view icon) {
    Object& heading = add_row(body, {kFill, 32}, {.gap = 6, .padding = {6, 0}});
    add_picture(heading, icon, {32, 32});
    return heading;
}

}  // namespace

void build_warehouse(GameScene& scene) {
    auto& hub = scene.the<UIManager>();
    const Window window = add_window(
        scene, {.name = "pop_cargo", .title_key = "도구 창고", .size = {590, 740}, .close = ACTION(hub, pop_cargo_x)});
    hub.pop_cargo = window.root;
    auto& warehouse = window.root.add<WarehouseUI>();

    add_caption(add_shelf_heading(window.body, "icon_warehouse"), "보관중인 도구", kFillBoth, flush_left(22));
    warehouse.unusedParent = add_shelf(window.body);
    warehouse.usedTitleText = add_label(add_shelf_heading(window.body, "icon_crew"), kFillBoth, flush_left(22));
    warehouse.usedParent = add_shelf(window.body);

    Object& footer = add_row(window.body, {kFill, 62}, {.gap = 16});
    warehouse.expl_txt = add_label(footer, {510, 56}, centred(19, kFadedInk));
    warehouse.expl_txt->object().pin(kCentre);
    warehouse.camera_button =
        add_text_button(footer, "낚시꾼 보기", {210, 58}, ACTION(warehouse, MoveCameraToFisher), kSky).object();
    warehouse.returnBtn =
        add_text_button(footer, "모두 반납", {210, 58}, ACTION(warehouse, OnClickReturn), kGold).object();

    warehouse.itemPrefab = {"item", build_cell};
    // Levels serve as indices, so rodSprites[1] becomes "rod_icon_1" and entry 0 is left as it
    // was. The tongs follow the same rule.
    for (int level = 1; level < std::ssize(warehouse.rodSprites); ++level) {
        warehouse.rodSprites[level] = "rod_icon_" + std::to_string(level);
    }
    for (int level = 1; level < std::ssize(warehouse.tongSprites); ++level) {
        warehouse.tongSprites[level] = "tong_icon_" + std::to_string(level);
    }

    scene.link(warehouse.detailUI);
    // Put off until the scene is built, since the fishers' figures are not made here. A slot whose
    // fisher has no figure is left untouched, and stickmans must have room for as many slots as
    // there are fishers.
    scene.when_built([&scene, &warehouse] {
        const auto& fishers = scene.the<fisher_manager>().fishers;
        for (std::size_t slot = 0; slot < fishers.size(); ++slot) {
            if (const Object* figure = fishers[slot].characterObj)
                warehouse.stickmans[slot] = figure->get_below<stickman>();
        }
    });
}

}  // namespace pier
