// The construction window: the floor rows of the house and the factory, and the whole-house panel.
#include "scene/windows/construction_window.h"

#include "buildings/house/construction_window.h"
#include "engine/animator.h"
#include "scene/balance.h"
#include "scene/builders.h"
#include "scene/kit/panels.h"
#include "scene/windows/stage_offer_page.h"

namespace pier {
namespace {

// Builds a panel with four tabs, of which the first two share one layout: a card for each floor,
// holding a build face and a remodel face. A Building carries what differs between house and
// factory, while the FloorTab script receives the base prices and widgets of each floor in
// tab.floors, at index floor - 1. The first page also gets a whole-house panel, hidden at the
// start. The other two tabs only get their titles here, and construction_page gives access to
// their pages.
constexpr int kPanelNumber = 3;
constexpr float kRowHeight = 97;
constexpr Vec2 kButtonSize{172, 74};

// The two price tables are held by reference, so they must outlive the Building, and they need an
// entry for each floor in the tab.
struct Building {
    std::string thumbnail;  // followed by the floor
    std::string title_key;  // follows the floor
    std::string remodel_key;
    // The number of badges in the heading of the remodel face: 4 for the house, 3 for the factory.
    int remodel_steps;
    const balance::ByFloor& fill_base;
    const balance::ByFloor& remodel_base;
};

// Pressed as "FillFloor1", "BuildFloor2" and so on.
Action floor_action(const std::string& name, FloorTab& tab, void (FloorTab::*method)(int), int floor) {
    // Only the run part of make_action is kept. The name is rebuilt with the floor so that buttons
    // sharing one method can be told apart. The floor passed on counts from 1, unlike the index
    // into tab.floors.
    return {name + std::to_string(floor), make_action(name, tab, method, floor).run};
}

Object& add_face(Object& card) {
    return add_row(card, kFillBoth, {.gap = 12});
}

// A column whose first row begins with the floor's title.
Object& add_heading(Object& face, const Building& building, int floor) {
    // Returns the row, not the column around it. Callers use parent() to reach the column and add
    // the line below the title.
    Object& heading = add_row(add_column(face, kFillBoth, {.gap = 6}), {kFill, 30}, {.gap = 3});
    // The joined string goes to add_caption as a whole: floor 2 of the house gives "2층 낚시터".
    add_caption(heading, std::to_string(floor) + building.title_key, kFillBoth, flush_left(23));
    return heading;
}

void add_build_face(Object& card, FloorTab& tab, const Building& building, int floor) {
    // A reference into tab.floors, so the entry must exist already and the container must not be
    // resized while the card is built.
    FloorTab::FloorData& row = tab.floors[floor - 1];
    Object& face = add_face(card);
    row.buildObj = face;

    row.gaugeImg = add_gauge(*add_heading(face, building, floor).parent(), {kFill, 28}, kGold);
    // The percentage is a sibling of gaugeImg, not its child, and is pinned to the centre of the
    // parent they share.
    row.percentTxt = add_label(*row.gaugeImg->object().parent(), {80, 26}, centred(18));
    row.percentTxt->object().pin(kCentre);

    const PriceButton fill = add_price_button(face, "공사비 납부", "icon_coin", kButtonSize,
                                              floor_action("FillFloor", tab, &FloorTab::FillFloor, floor));
    row.fillBtn = fill.face;
    row.priceTxt = fill.price;

    // The build button joins the fill button in the same face, and neither is hidden here.
    row.buildBtn =
        add_button(face, kButtonSize, floor_action("BuildFloor", tab, &FloorTab::BuildFloor, floor), kGold).object();
    Object& content = add_row(*row.buildBtn, kFillBoth, {.gap = 4});
    Object& hammer = add_picture(content, "icon_hammer", {44, 44}).object();
    // Sways 14 either way, a little over once a second. The Motion sits on the hammer itself, so
    // the captured reference lasts as long as it is needed.
    hammer.add<Motion>([&hammer](float t) { hammer.rotation = 14 * std::sin(t * 9); });
    add_caption(content, "건설하기", {96, 40}, centred(25));
}

void add_remodel_face(Object& card, FloorTab& tab, const Building& building, int floor) {
    FloorTab::FloorData& row = tab.floors[floor - 1];
    Object& face = add_face(card);
    row.remodelObj = face;

    Object& heading = add_heading(face, building, floor);
    // Badges are appended, so each floor must pass here just once or lvImgs would hold more than
    // remodel_steps.
    for (int i = 0; i < building.remodel_steps; ++i)
        row.lvImgs.emplace_back(add_picture(heading, "ui_badge", {28, 22}));
    // The cast yields null for a tab that is not a pop_3, and that tab gets a fixed line about
    // staff. avil_txt is then left unassigned, so code shared by both tabs must not count on it.
    if (dynamic_cast<pop_3*>(&tab)) {
        row.avil_txt = add_amount(*heading.parent(), "icon_clock", {kFill, 28}, flush_left(19));
    } else {
        Object& line = add_row(*heading.parent(), {kFill, 28}, {.gap = 4});
        add_picture(line, "icon_staff", {28, 28});
        add_caption(line, "작업대마다 직원 1명", kFillBoth, flush_left(19));
    }

    const PriceButton remodel = add_price_button(face, building.remodel_key, "icon_coin", kButtonSize,
                                                 floor_action("RemodelFloor", tab, &FloorTab::RemodelFloor, floor));
    row.remodelBtn = remodel.face;
    row.remodelPriceTxt = remodel.price;
    row.done_mark = add_picture(face, "stamp_done", kButtonSize).object();
}

Object& add_floor_rows(Object& page, FloorTab& tab, const Building& building) {
    Object& rows = add_column(page, kFillBoth, {.gap = 8});
    // The number of rows comes from tab.floors, not from the Building. std::ssize is signed, which
    // keeps the comparison with the int floor free of mixed signs.
    for (int floor = 1; floor <= std::ssize(tab.floors); ++floor) {
        tab.floors[floor - 1].basePrice = building.fill_base[floor - 1];
        tab.floors[floor - 1].remodelBasePrice = building.remodel_base[floor - 1];
        Object& card = add_card(rows, kRowHeight);
        add_picture(card, building.thumbnail + std::to_string(floor), {78, 78});
        add_build_face(card, tab, building, floor);
        add_remodel_face(card, tab, building, floor);
    }
    return rows;
}

void add_whole_house_panel(Object& page, pop_3& tab) {
    Object& panel = add_column(page, kFillBoth);
    // The panel and the floor rows both want the whole page, so it starts inactive. The script
    // holds both objects, as total_remodeling_build_obj and pop_total_build_obj.
    panel.set_active(false);
    tab.total_remodeling_build_obj = panel;
    // The count of 8 goes with last_picture below, which names the eighth thumbnail; change them
    // together.
    tab.list_sprites("fish_house_", 8, "thumb_fish_house_");
    Object& bonus = fill_stage_page(panel, tab,
                                    {.title_key = "건물 전체 리모델링",
                                     .verb_key = "리모델링",
                                     .buy = ACTION(tab, total_remodeling),
                                     .last_picture = "thumb_fish_house_8",
                                     .last_name_key = "매카닉룸",
                                     .last_text_key = "모든 리모델링을 마쳤습니다!"});
    tab.bonus_txt = add_label(bonus, kFillBoth, flush_left(20));
}

}  // namespace

void build_construction_window(GameScene& scene) {
    const Panel panel = add_panel(scene, kPanelNumber, {"낚시터건물", "공장건물", "연구소", "장소"});
    pop_3& house = panel.add_script<pop_3>();
    panel.add_header<pop_3_button>();

    // The Building is a temporary that ends with this statement, so the row builders must copy
    // what they need from it and keep no reference.
    house.pop_total_build_obj = add_floor_rows(
        panel.page(1), house,
        {"thumb_house_", "층 낚시터", "리모델링", 4, balance::kHouseFillBase, balance::kHouseRemodelBase});
    add_whole_house_panel(panel.page(1), house);

    // The factory's script sits on its own page, while the house's is added through the panel.
    add_floor_rows(
        panel.page(2), panel.page(2).add<pop_3_factory>(),
        {"thumb_factory_", "층 공장", "작업대 추가", 3, balance::kFactoryFillBase, balance::kFactoryRemodelBase});
}

// Finds the page by the same panel number that the builder uses, so build_construction_window has
// to run first.
Object& construction_page(GameScene& scene, int tab) {
    return panel_page(scene, kPanelNumber, tab);
}

}  // namespace pier
