// The game's log, written to standard error.
#pragma once

#include <string_view>

namespace pier {

void log_info(std::string_view message);
void log_warning(std::string_view message);
void log_error(std::string_view message);

// For runs of many hours: from now on only warnings and errors are written.
void silence_info_log();

}  // namespace pier
