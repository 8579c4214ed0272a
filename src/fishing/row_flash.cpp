#include "fishing/row_flash.h"

namespace pier {

Routine play_flash(Handle<Image> image, std::vector<std::string> pictures, float seconds_each) {
    if (!image || pictures.empty()) co_return;
    image->object().set_active(true);
    for (const std::string& picture : pictures) {
        image->set_sprite(picture);
        co_await Seconds(seconds_each);
    }
    image->object().set_active(false);
}

}  // namespace pier
