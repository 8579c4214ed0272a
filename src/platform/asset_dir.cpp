// Finds the assets from the program's own path.
#include "platform/asset_dir.h"

namespace pier {

std::filesystem::path asset_dir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace pier
