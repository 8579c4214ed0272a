// The two popups that only tell something.
#pragma once

#include <string_view>

#include "engine/object.h"

namespace pier {

class Text;

class pop_y : public Component {
public:
    Handle<Text> title_txt, content_txt;

    // The one kind of notice is "bg_change"; any other leaves the texts as they are.
    void set_text(std::string_view sort);
};

class explPop : public Component {
public:
    Handle<Text> expl_txt;

    void SetText(std::string_view s);
    void ok();
};

}  // namespace pier
