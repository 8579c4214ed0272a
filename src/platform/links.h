// Which addresses may be handed to the system's link handler.
#pragma once

#include <string_view>

namespace pier {

// True for an http, https or mailto address without blanks or control characters.
bool is_safe_link(std::string_view url);

}  // namespace pier
