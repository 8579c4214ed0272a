// Reads the settings from a TOML file.
#pragma once

#include <string>

#include "core/settings.h"

namespace pier {

// Every key must be present and no other. Throws std::runtime_error, naming the file and the key or line at fault but
// never a value.
Settings load_settings(const std::string& path);

}  // namespace pier
