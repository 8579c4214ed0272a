// Builds the tabbed sheets.
#include "scene/kit/panels.h"

#include <algorithm>

#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

constexpr float kTabHeight = 54;
constexpr float kTabOverlap = 3;  // the front tab covers the paper's outline
constexpr float kTabRise = kTabHeight - kTabOverlap;
constexpr float kTabGap = 3;
constexpr float kTabIndent = 18;
constexpr float kWidestTab = 200;

// A panel's paper runs on behind the bottom bar, so that no lower edge shows.
constexpr float kPanelTop = 582;
constexpr float kPanelBottom = 60;
constexpr Vec2 kPanelSize{632, kPanelTop - kPanelBottom};
constexpr float kOpenY = (kPanelTop + kPanelBottom) / 2 - kScreenSize.y / 2;
constexpr float kArrowRoom = 52;
constexpr Insets kPanelMargins{16, 15, 16, 44};
// 632 - 16 - 16 = 600 across and 522 - 51 - 15 - 44 = 412 down. A change to the panel, its tabs or
// its margins stops the build until kPanelPageSize agrees.
static_assert(kPanelPageSize.x == kPanelSize.x - kPanelMargins.left - kPanelMargins.right);
static_assert(kPanelPageSize.y == kPanelSize.y - kTabRise - kPanelMargins.top - kPanelMargins.bottom);

struct PanelSlot {
    Handle<Object> UIManager::*field;
    const char* sheet_name;
};
// Indexed by the panel's number less one. The third and the fifth sheet share a name; panel_page
// can still tell them apart, since it searches below the root held in that panel's own field.
constexpr PanelSlot kPanelSlots[] = {{&UIManager::pop_1, "pop_1"},
                                     {&UIManager::pop_2, "pop_2"},
                                     {&UIManager::pop_3, "pop_3"},
                                     {&UIManager::pop_4, "pop_4"},
                                     {&UIManager::pop_5, "pop_3"}};

void add_tab(Object& layer, int id, const std::string& key, float width) {
    Object& tab = add_box(layer, {width, kTabHeight}, "btn_" + std::to_string(id));
    // Measured from the sheet's top left corner to the tab's middle: with a width of 200, tab 1
    // lies at 18 + 100 = 118 and tab 2 at 118 + 203 = 321.
    tab.position = {kTabIndent + width / 2 + static_cast<float>(id - 1) * (width + kTabGap), -kTabHeight / 2};
    wear_skin(tab, "ui_tab");
    tab.add<Button>().gives = false;
    tab.add<ButtonInfo>(id);
    Object& label = add_caption(tab, key, {width - 16, 42}, centred(22)).object();
    label.name = "num";
    label.position.y = -2;
}

// `tab_room` is the width that the tabs may share; `margins` lie between the paper's edge and the pages.
Tabs add_sheet(Object& parent, std::string name, Vec2 size, const std::vector<std::string>& tab_keys, float tab_room,
               Insets margins) {
    Object& sheet = add_box(parent, size, std::move(name));
    margins.top += kTabRise;
    sheet.set_flow({.padding = margins});

    // The order matters: `back` is made before the paper and `front` after the pages, so that a
    // tab put into `front` can cover the paper's outline.
    Object& back = sheet.add_child("back").pin(kTopLeft);
    Object& paper = add_column(sheet, kFillBoth, {.padding = {0, kTabRise, 0, 0}}).pin(kCentre);
    wear_skin(add_box(paper, kFillBoth, "paper"), "ui_panel").object().blocks_pointer = true;

    const int count = static_cast<int>(tab_keys.size());
    // The gap comes out of each tab's share. A bottom panel has 632 - 18 - 52 = 562 to share out:
    // two tabs stop at 200, three get about 184.
    const float width = std::min(kWidestTab, tab_room / static_cast<float>(count) - kTabGap);
    for (int id = 1; id <= count; ++id) {
        add_tab(back, id, tab_keys[id - 1], width);
        Object& page = add_column(sheet, kFillBoth, {.gap = 8, .along = Align::Start});
        page.name = "pop_" + std::to_string(id);
        page.set_active(id == 1);
    }
    sheet.add_child("front").pin(kTopLeft);
    return {sheet};
}

}  // namespace

Object& Tabs::page(int id) const {
    return *Handle(sheet.find("pop_" + std::to_string(id)));
}

// Must run while all the tabs still hang below `back`: their order there becomes the order of
// `btns`, with tab 1 at index 0.
void Tabs::wire(TabHeader& header) const {
    header.frontParent = sheet.find("front");
    header.backParent = sheet.find("back");
    for (Object* tab : header.backParent->children()) header.btns.emplace_back(tab);
}

Tabs add_tabs(Object& parent, std::string name, Vec2 size, const std::vector<std::string>& tab_keys) {
    // A sheet that fills its parent has no width yet; every window has room for this much.
    constexpr float kSafeWidth = 440;
    // A width that isn't positive counts as unknown. From 440 the tabs share 404, so two of them
    // are 202 - 3 = 199 wide.
    const float tab_room = (size.x > 0 ? size.x : kSafeWidth) - 2 * kTabIndent;
    return add_sheet(parent, std::move(name), size, tab_keys, tab_room, 14);
}

// Lower by the full 582, the sheet's top edge meets the bottom of the screen.
float Panel::closed_y() {
    return kOpenY - kPanelTop;
}

Panel add_panel(GameScene& scene, int number, const std::vector<std::string>& tab_keys) {
    const PanelSlot& slot = kPanelSlots[number - 1];
    Object& root = add_screen(scene, "panel_" + std::to_string(number), kPanelOrder);
    scene.the<UIManager>().*slot.field = root;

    const float tab_room = kPanelSize.x - kTabIndent - kArrowRoom;
    const Tabs tabs = add_sheet(root, slot.sheet_name, kPanelSize, tab_keys, tab_room, kPanelMargins);
    tabs.sheet.add<PanelEntrance>(Panel::closed_y(), kOpenY);
    return {tabs, root};
}

// `number` runs from 1 to 5, and add_panel must have run for it: the way leads from the hub's
// field to the root, then to the sheet by its name, then to the page.
Object& panel_page(GameScene& scene, int number, int page) {
    const PanelSlot& slot = kPanelSlots[number - 1];
    return Tabs{*(scene.the<UIManager>().*slot.field)->find(slot.sheet_name)}.page(page);
}

}  // namespace pier
