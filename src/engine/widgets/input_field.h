// One line of typed text. It takes the keyboard when it is shown.
#pragma once

#include <functional>

#include "engine/graphics/text.h"
#include "engine/input.h"
#include "engine/widgets/control.h"

namespace pier {

class InputField : public Control {
public:
    Handle<Text> label;          // must not read markup
    Handle<Object> placeholder;  // shown while the field is empty
    Handle<Object> caret;        // a sibling of the label
    int most_characters = 20;
    std::function<void()> on_enter;

    // What the player sees, a syllable that is still being composed included. Always valid UTF-8 without controls.
    std::string text() const;

    void insert(std::string_view typed);
    void compose(std::string_view unsettled);
    void edit(EditKey key);

    void finger_down(Vec2 /*screen_point*/) override { input.focus = this; }

private:
    void on_enable() override;
    void on_disable() override;
    void pose() override;
    std::u32string admitted(std::string_view typed) const;
    void redraw();

    std::u32string settled_;
    std::u32string unsettled_;
};

}  // namespace pier
