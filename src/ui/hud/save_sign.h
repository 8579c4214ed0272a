// The sign under the purse that says plainly while nothing is being saved, and once which copy a damaged save gave way
// to.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/services/key_value_store.h"

namespace pier {

class Image;
class Text;

class SaveSign : public Component {
public:
    // How long the word of the older copy stays, in real seconds.
    static constexpr float kCopyNoticeSeconds = 8;

    Handle<Object> plate;
    Handle<Image> face;
    Handle<Text> text;
    Color fault_tint, copy_tint;

    // The local time of a moment, as the sign writes it: "2026-12-28 21:05".
    static std::string moment_text(UtcTime moment);

private:
    void step() override;
    void show(const std::string& message, Color tint);

    SaveFault fault_ = SaveFault::none;
    bool told_of_copy_ = false;
    float copy_notice_left_ = 0;
    std::string shown_;
};

}  // namespace pier
