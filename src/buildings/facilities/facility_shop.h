// The facility panel and its first tab, which sells the 34 facilities in their fixed order.
#pragma once

#include <string_view>

#include "buildings/facilities/facility_list.h"
#include "engine/graphics/sprite_list.h"
#include "ui/hud/sliding_panel.h"

namespace pier {

class Image;
class Text;
class UIManager;

class pop_4 : public SlidingPanel, public SpriteList {
public:
    struct Row {
        Handle<Image> bg, item;
        Handle<Text> name, site;
        Handle<Object> price_panel, owned_panel;
        Handle<Image> buy_button;
        Handle<Text> price;
        Handle<Image> ability_icon;
        Handle<Text> avil;
    };

    Handle<UIManager> aUIManager;
    Handle<Object> grid_t;  // its children are the rows, named by slot
    std::array<Row, kShopFacilityCount> rows;
    Handle<Text> sisul_num_txt;
    Handle<Image> progress;
    Color buy_bg{0.94509804f, 0.9843137f, 0.9490196f, 1};
    Color clear = kWhite;

    static std::string_view sisul_name(int index) { return kFacilities.at(index).name_key; }
    static std::int64_t sisul_price(int index) { return kFacilities.at(index).price; }

    void sisul_buy(int index);
    void count_sisul();
    // Refuses aloud when the facility's floor is missing.
    static bool CheckFloorCondition(int index);
    // Whether the slot before it is owned. A purchase goes by `Facility::previous`, which jumps between the buildings.
    static bool CanBuy(int index);
    static void ShowMsg(std::string_view message);

private:
    void on_enable() override;
    void refresh_row(int index);
    void scroll_to_next();
};

}  // namespace pier
