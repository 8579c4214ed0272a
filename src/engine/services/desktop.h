// What the game asks of the system round it.
#pragma once

#include <string>

namespace pier {

class Desktop {
public:
    virtual ~Desktop() = default;

    // Hands an http, https or mailto address to the system's handler. Anything else is refused with false.
    virtual bool open_link(const std::string& url) = 0;
    // The English name of the system's language: "Korean", "Japanese", "French".
    virtual std::string language() const = 0;
    virtual void keep_screen_awake(bool awake) = 0;
};

}  // namespace pier
