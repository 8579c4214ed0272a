// A button in the world: pressing its object sends a message to another.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/event.h"
#include "engine/object.h"

namespace pier {

class Sprite;

// What a component implements to hear from a world button.
class MessageReceiver {
public:
    virtual void receive(std::string_view message, std::optional<std::string_view> argument) = 0;

protected:
    ~MessageReceiver() = default;
};

// Only the foremost collider under a finger is pressed, so a button behind another collider does not react.
class Buttondownclick : public Component {
public:
    Handle<Object> targetObject;
    std::string messageName;
    std::string SendParameter;  // when empty, the message has no argument
    Handle<Sprite> sprite;
    bool buttonDown = false;

    // A press raises the first two, in this order; nothing raises the others.
    Event<Buttondownclick&> ButtonUpEvent, ButtonPressedEvent, ButtonDownEvent, ButtonAutoFireEvent;

private:
    void on_enable() override { buttonDown = false; }
    void on_start() override;
    void on_press() override;
    Routine handle_press();

    RoutineId press_{};
};

}  // namespace pier
