// The game's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pier {

struct Options {
    std::optional<std::string> save_dir;
    std::optional<std::string> settings_file;
    bool help = false;
};

// Takes the arguments after the program's name. Throws std::runtime_error naming the option at fault.
Options parse_options(const std::vector<std::string>& arguments);

// What --help prints.
const char* usage();

}  // namespace pier
