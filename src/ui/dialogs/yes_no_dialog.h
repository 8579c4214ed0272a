// The dialog that asks before rubies or pearls are spent.
#pragma once

#include <functional>
#include <string_view>

#include "core/big_int.h"
#include "engine/object.h"

namespace pier {

class Button;
class Image;
class Text;

// It only shows the price: charging it is the business of the yes callback. It leaves the modal flag alone.
class pop_y_n : public Component {
public:
    Handle<Text> titleText, priceText, descText;
    Handle<Image> iconImage;
    Handle<Button> yesButton, noButton;

    // The texts are shown as they stand. `icon` is a sprite name; it and the callbacks may be empty.
    void Open(std::string_view title, std::string_view icon, const BigInt& price, std::string_view desc,
              std::function<void()> yesCallback, std::function<void()> noCallback = {});
    void OnClickYes();
    void OnClickNo();

private:
    void on_create() override;

    std::function<void()> onYes, onNo;
};

}  // namespace pier
