// Where the game's files are.
#pragma once

#include <filesystem>

namespace pier {

// The folder "assets" beside the running program, wherever that was started from. An installed program has none beside
// it and finds them in the data folder of its prefix, PREFIX/share/pearl-pier.
std::filesystem::path asset_dir();

}  // namespace pier
