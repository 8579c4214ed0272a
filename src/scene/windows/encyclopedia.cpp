// The encyclopedia's window: all kinds by floor, and the rarest at large on the second tab.
#include "fishing/encyclopedia.h"

#include "core/game_var.h"
#include "engine/animator.h"
#include "scene/builders.h"
#include "scene/kit/panels.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Builds the encyclopedia window, leaves its root with the UIManager and puts the pop_dogam script
// on it. A single loop over the floors fills both tabs: tiers 1 to 9 of a floor become one block
// in the first tab's list, and tiers 7 to 9 come again as a captioned row on the second. add_cell
// serves both, and gives its FishDogamItem the floor, tier, sprite names, picture and badge to
// work with.
constexpr int kFirstRareTier = 7;
constexpr const char* kFloorNames[] = {"1층\n소형어", "2층\n중형어", "3층\n대형어", "4층\n초대형어"};
constexpr Color kFloorColors[] = {kCoral, Color::hex(0x3fa9dc), Color::hex(0xffc23c), Color::hex(0xa583e6)};
// Indexed by floor - 1, then by tier - kFirstRareTier: floor 2, tier 8 is [1][1], the crystal
// jellyfish.
constexpr const char* kRareNames[kFloorCount][3] = {
    {"깃대돔", "쏠배감펭", "무지개 베타"},
    {"무지개 비늘돔", "수정 해파리", "황금 앵무조개"},
    {"만새기", "붉평치", "돛새치"},
    {"산갈치", "오로라 일각고래", "황금 고래"},
};

// A fish that swims on the spot once it has been caught, over its multiplier.
void add_cell(Object& row, int floor, int tier, const char* name_key = nullptr) {
    Object& cell = add_column(row, kFillBoth, {.gap = 2, .padding = {7, 8, 7, 10}});
    wear_skin(cell, "ui_tile");
    FishDogamItem& item = cell.add<FishDogamItem>();
    item.level = item.floor = floor;
    item.tier = tier;
    item.tierIndex = tier - 1;
    item.picture = "fish_" + std::to_string(floor) + "_" + std::to_string(tier);
    // A rare kind's sparkles would turn into black blots round its silhouette.
    item.silhouette = tier >= kFirstRareTier ? item.picture + "_shape" : item.picture;
    Image& picture = add_picture(cell, item.picture, kFillBoth);
    item.fishImage = picture;
    if (name_key) add_caption(cell, name_key, {kFill, 22}, centred(17));
    item.txt = add_badge(cell, {78, 26}, tier >= kFirstRareTier ? kGold : kPaper);
    // The picture's colour decides: at plain kWhite it sways by 4 either way, under another tint
    // it is set upright. The phase keeps neighbouring tiers one radian apart; floor 1, tier 3 and
    // floor 2, tier 1 both get 5 and move together.
    cell.add<Motion>([&picture, phase = static_cast<float>(floor * 2 + tier)](float seconds) {
        picture.object().rotation = picture.color == kWhite ? 4 * std::sin(seconds * 3 + phase) : 0;
    });
}

// Two rows of five: the floor's plate and its nine kinds.
void add_floor(Object& list, int floor) {
    Object& block = add_column(list, {kFill, 226}, {.gap = 4});
    Object& upper = add_row(block, kFillBoth, {.gap = 4});
    Object& lower = add_row(block, kFillBoth, {.gap = 4});
    Object& plate = add_column(upper, kFillBoth, {.padding = {6, 4, 6, 10}});
    wear_skin(plate, "ui_button", kFloorColors[floor - 1]);
    add_picture(plate, "ice_bin_" + std::to_string(floor), kFillBoth);
    add_caption(plate, kFloorNames[floor - 1], {kFill, 44}, outlined(17));
    // The plate already holds a place in the upper row, so four kinds join it there and tiers 5 to
    // 9 make the five below.
    for (int tier = 1; tier <= 9; ++tier) add_cell(tier <= 4 ? upper : lower, floor, tier);
}

void add_help_mark(Object& body, Action action) {
    // Copied before the action is moved away. The mark takes this name, and find("q_mark_2")
    // depends on it.
    const std::string name = action.name;
    Object& mark = add_icon_button(body, "icon_question", {46, 46}, std::move(action)).object();
    mark.pin(kTopRight, {-62, -72}).name = name;
}

}  // namespace

void build_encyclopedia(GameScene& scene) {
    UIManager& hub = scene.the<UIManager>();
    const Window window = add_window(scene, {"pop_dogam", "도감", {616, 850}, ACTION(hub, pop_dogam_x)});
    hub.pop_dogam = window.root;
    pop_dogam& book = window.root.add<pop_dogam>();

    const Tabs tabs = add_tabs(window.body, "dogam", kFillBoth, {"모든 물고기", "???"});
    tabs.add_header<pop_1_button>();
    add_help_mark(window.body, ACTION(book, q_mark_1));
    add_help_mark(window.body, ACTION(book, q_mark_2));
    // Both marks are pinned to the same spot, so only the first starts visible.
    window.body.find("q_mark_2")->set_active(false);

    Object& list = add_list(tabs.page(1), kFillBoth, 16);
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        add_floor(list, floor);
        Object& rarest = add_row(tabs.page(2), kFillBoth, {.gap = 8});
        for (int i = 0; i < 3; ++i) add_cell(rarest, floor, kFirstRareTier + i, kRareNames[floor - 1][i]);
    }
}

}  // namespace pier
