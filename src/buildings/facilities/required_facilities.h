// The second tab of the facility panel: the six facilities that the town demands before the business may grow.
#pragma once

#include "buildings/facilities/facility_list.h"
#include "engine/object.h"

namespace pier {

class Image;
class Text;
class UIManager;
class fish_obj;
class house_manager;

class pop_4_bupyo : public Component {
public:
    struct Item {
        Handle<Text> price_txt;
        Handle<Image> img, bg_img;
        Handle<Object> btn_obj, owned_obj;  // the first has an Image
    };

    Handle<UIManager> aUIManager;
    Handle<house_manager> ahouse_manager;
    Handle<fish_obj> afish_obj;
    std::array<Item, 6> items;  // in the order of kRequiredFacilities
    Handle<Text> sisul_num_txt;
    Handle<Image> progress;
    Color siluet = kBlack;
    Color show = kWhite;
    Color buy_bg{0.94509804f, 0.9843137f, 0.9490196f, 1};

    void buy_bupyo_1() { buy(0); }
    void buy_bupyo_2() { buy(1); }
    void buy_bupyo_3() { buy(2); }
    void buy_bupyo_4() { buy(3); }
    void buy_bupyo_5() { buy(4); }
    void buy_bupyo_6() { buy(5); }
    void count_sisul();

private:
    void on_enable() override;
    void buy(std::size_t index);
    void place(FacilitySlot slot);
};

}  // namespace pier
