// The place tab of the construction window: two moves, each of which raises every fisher's pearl chance.
#pragma once

#include <string>

#include "core/big_int.h"
#include "engine/graphics/sprite_list.h"
#include "engine/object.h"

namespace pier {

class Button;
class CameraVerticalDrag;
class Image;
class Text;
class UIManager;
class fish_obj;
class pop_y_n;

// Its sprites are the previews of the places, by the names of their backdrops.
class pop_3_bg : public Component, public SpriteList {
public:
    Handle<UIManager> aUIManager;
    Handle<CameraVerticalDrag> cam;
    Handle<fish_obj> afish_obj;
    Handle<pop_y_n> popup;
    std::string rubiIcon;

    Handle<Image> bgImage;
    Handle<Text> titleTxt, descTxt, priceTxt;
    Handle<Button> upgradeBtn;
    Handle<Object> arrivedMark;           // stands in for the button at the last place
    BigInt price_1 = 350, price_2 = 550;  // rubies

    void OnClickUpgradeBG();
    void RefreshBGUI();

private:
    void on_enable() override { RefreshBGUI(); }
    const BigInt& price_of(int place) const { return place == 2 ? price_1 : price_2; }
    void move_to(int place);
};

}  // namespace pier
