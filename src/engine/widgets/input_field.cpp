#include "engine/widgets/input_field.h"

#include "engine/unicode.h"

namespace pier {
namespace {

// The control characters, and the invisible marks that break lines or turn the direction of writing.
bool is_control(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

}  // namespace

std::string InputField::text() const {
    return encode_utf8(settled_ + unsettled_);
}

std::u32string InputField::admitted(std::string_view typed) const {
    std::u32string characters = decode_utf8(typed);
    std::erase_if(characters, is_control);
    return characters.substr(0, static_cast<std::size_t>(most_characters) - settled_.size());
}

void InputField::insert(std::string_view typed) {
    settled_ += admitted(typed);
    compose("");
}

void InputField::compose(std::string_view unsettled) {
    unsettled_ = admitted(unsettled);
    redraw();
}

void InputField::edit(EditKey key) {
    if (!unsettled_.empty()) return;  // the key is the input method's
    if (key == EditKey::Backspace && !settled_.empty()) settled_.pop_back();
    redraw();
    if (key == EditKey::Enter && on_enter) on_enter();
}

void InputField::on_enable() {
    input.focus = this;
    redraw();
}

void InputField::on_disable() {
    if (input.focus == this) input.focus = nullptr;
    // The input method is dismissed and will never settle what it was composing.
    settled_ += std::exchange(unsettled_, {});
}

void InputField::pose() {
    if (!caret) return;
    caret->position.x = label->object().position.x + label->typeset().bounds.max.x + 3;
    caret->alpha = std::fmod(frame_clock.real, 1.0) < 0.6 ? 1 : 0;
}

void InputField::redraw() {
    label->set_text(text());
    if (placeholder) placeholder->set_active(label->text().empty());
}

}  // namespace pier
