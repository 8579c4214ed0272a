// What a press on a world button does.
#include "ui/dialogs/world_button.h"

#include "engine/graphics/sprite.h"
#include "engine/physics.h"

namespace pier {

// Turns a press into a named message for the receivers on the target object, then raises two
// events. The object needs a collider to be pressed at all, so one the size of its sprite, or of
// its rect without a sprite, is added at the start if none is there.
void Buttondownclick::on_start() {
    sprite = object().get<Sprite>();
    if (object().get<Collider>()) return;
    const Rect area = sprite ? sprite->frame() : object().rect();
    object().add<Collider>(area.size(), area.centre());
}

void Buttondownclick::on_press() {
    if (!is_routine_running(press_)) press_ = start_routine(handle_press());
}

Routine Buttondownclick::handle_press() {
    buttonDown = true;
    if (targetObject) {
        std::optional<std::string_view> argument;
        if (!SendParameter.empty()) argument = SendParameter;
        for (MessageReceiver* receiver : targetObject->get_all<MessageReceiver>()) {
            receiver->receive(messageName, argument);
        }
    }
    ButtonUpEvent.raise(*this);
    ButtonPressedEvent.raise(*this);
    buttonDown = false;
    // Keeps the routine alive until the next frame, so that `on_press` ignores a second press
    // within this one.
    co_await NextFrame();
}

}  // namespace pier
