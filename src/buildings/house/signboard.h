// The signboard on the roof of the house, which bears the company's name.
#pragma once

#include <string_view>

#include "engine/graphics/text.h"

namespace pier {

class ganpan : public Component {
public:
    Handle<Text> name;

    void set_name(std::string_view ss) { name->set_text(ss); }

private:
    void on_create() override;
};

}  // namespace pier
