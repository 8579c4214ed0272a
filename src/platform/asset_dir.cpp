// Finds the assets from the program's own path.
#include "platform/asset_dir.h"

namespace pier {

std::filesystem::path asset_dir() {
    // The program itself, even when it was started through a link.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::filesystem::path beside = folder / "assets";
    if (std::filesystem::is_directory(beside)) return beside;
    return (folder / PIER_INSTALLED_ASSETS).lexically_normal();
}

}  // namespace pier
