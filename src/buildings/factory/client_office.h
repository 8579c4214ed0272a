// The client office, where the player asks for a client for each factory floor.
#pragma once

#include <array>

#include "engine/graphics/sprite_list.h"
#include "engine/object.h"

namespace pier {

class Image;
class UIManager;

class pop_company : public Component, public SpriteList {
public:
    // The floors' buttons, each with the children "find", "unlock" and "ing".
    std::array<Handle<Image>, 4> company_imgs;

    void btn_com_1() { request_client(1); }
    void btn_com_2() { request_client(2); }
    void btn_com_3() { request_client(3); }
    void btn_com_4() { request_client(4); }
    void btn_ending_1();
    void btn_ending_2();

    void SetCompanyBtn(Image& img, bool hasFactory, bool hasCompany) const;

private:
    void on_create() override;
    void on_enable() override;
    void request_client(int floor);

    Handle<UIManager> aUIManager;
};

}  // namespace pier
