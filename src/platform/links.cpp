// The check on outbound links.
#include "platform/links.h"

#include <algorithm>
#include <array>

namespace pier {

bool is_safe_link(std::string_view url) {
    constexpr std::array<std::string_view, 3> kSchemes{"http://", "https://", "mailto:"};
    const auto opens_url = [&](std::string_view scheme) {
        // A bare scheme is refused, and so is one in capitals.
        return url.starts_with(scheme) && url.size() > scheme.size();
    };
    // Taken as unsigned, bytes from 0x80 up count as neither blank nor control.
    const auto is_blank_or_control = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    return std::ranges::any_of(kSchemes, opens_url) && std::ranges::none_of(url, is_blank_or_control);
}

}  // namespace pier
