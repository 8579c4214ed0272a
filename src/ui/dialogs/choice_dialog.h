// The choice dialog: a title over a few options, of which the player picks one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace pier {

class Button;
class Image;
class Text;

struct PopupOptionData {
    std::string icon;  // a sprite name
    std::string title;
    std::string desc;
    bool interactable = true;
};

class PopupOptionButton : public Component {
public:
    Handle<Image> icon;
    Handle<Text> titleText, descText;
    Handle<Button> button;

    void Setup(const PopupOptionData& data, std::function<void()> callback);
    // Paints every plus sign that digits follow red, and the digits with it.
    static std::string ColorNumber(std::string_view text);
    void SetDim(bool isDim);

private:
    static constexpr Color kUnset{0, 0, 0, 0};

    std::function<void()> onClick;
    Color originTitleColor = kUnset, originDescColor = kUnset, originIconColor = kUnset;
};

// Holds the modal flag while it is shown.
class pop_select : public Component {
public:
    Handle<Text> titleText;
    Handle<Object> refreshBtn;  // optional; shown with exactly three options
    std::vector<Handle<PopupOptionButton>> buttons;

    // All texts are shown as they stand.
    void Open(std::string_view title, const std::vector<PopupOptionData>& options, std::function<void(int)> callback);
    // Closes first, so that the callback may open another window.
    void Select(int index);
    void Close();

private:
    void on_enable() override;
    void on_disable() override;

    std::function<void(int)> onSelect;
};

}  // namespace pier
