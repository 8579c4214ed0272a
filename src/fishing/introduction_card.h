// The card that introduces a friend who has just joined the crew.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace pier {

class Image;
class Text;

class pop_introduce : public Component {
public:
    std::vector<std::string> ItemSprite;  // by slot - 1
    Handle<Image> face_img;
    Handle<Text> base_name_txt, base_money_txt, base_gage_time_txt, base_pearl_txt;

    // Fills the card for a slot, "1" to "11".
    void set_sort(std::string_view f_n);
    void btn_close();
};

}  // namespace pier
