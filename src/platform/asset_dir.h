// Where the game's files are.
#pragma once

#include <filesystem>

namespace pier {

// The folder "assets" beside the running program, wherever that was started from.
std::filesystem::path asset_dir();

}  // namespace pier
