// Buttons, and the operations that are bound to them.
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/widgets/control.h"

namespace pier {

// An operation with the name under which the playtest tool presses it: "pop_1_show", "OnFisherButton 1".
struct Action {
    std::string name;
    std::function<void()> run;
};

template <class T>
std::string action_word(const T& argument) {
    if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return std::to_string(static_cast<int>(argument));
    } else {
        return std::string(argument);
    }
}

template <class T, class Method, class... Arguments>
Action make_action(std::string name, T& owner, Method method, Arguments... arguments) {
    ((name += ' ' + action_word(arguments)), ...);
    return {std::move(name), [owner = Handle<T>(owner), method, arguments...] {
                if (owner) (owner.get()->*method)(arguments...);
            }};
}

// Binds a method of a component under its own name: ACTION(hub, pop_1_show), ACTION(panel, OnFisherButton, slot).
#define ACTION(component, method, ...) \
    make_action(#method, component, &std::remove_cvref_t<decltype(component)>::method __VA_OPT__(, ) __VA_ARGS__)

// Makes its object's rectangle a tap target.
class Button : public Control {
public:
    explicit Button(Action action = {}) : action(std::move(action)) {}

    Action action;
    // A button that is not interactable still blocks the pointer.
    bool interactable = true;
    // It shrinks a little under the finger. Off for rows and whole-screen tap areas.
    bool gives = true;

    void finger_down(Vec2 screen_point) override;
    void finger_up(bool tapped) override;

private:
    void on_disable() override { object().squeeze = 1; }
};

}  // namespace pier
