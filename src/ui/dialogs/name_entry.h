// The window in which the player names the company.
#pragma once

#include <string>
#include <string_view>

#include "engine/object.h"

namespace pier {

class InputField;
class Text;

// Show its object, then call `set_sort`. Only a valid name closes it.
class ComName : public Component {
public:
    static constexpr int kLongestName = 10;

    Handle<Text> title;
    Handle<InputField> input_field;
    std::string sort;

    // The one mode is "ganpan", the name on the signboard.
    void set_sort(std::string_view ss);
    void NameEditClick();
};

}  // namespace pier
