// Reads the command line.
#include "app/options.h"

#include <stdexcept>

namespace pier {

// Turns the arguments into Options in one pass from left to right. A repeated option keeps its
// last value. Parsing goes on after a request for help, so a fault later in the line still throws.
Options parse_options(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            continue;
        }

        // A value follows its option after "=" or as the next argument.
        const std::size_t equals = argument.find('=');
        // Without an equals sign, find gives npos and substr takes the whole argument as the name.
        const std::string name = argument.substr(0, equals);
        if (name != "--save-dir" && name != "--settings")
            throw std::runtime_error("unknown option " + name + " (try --help)");
        std::string value;
        if (equals != std::string::npos) {
            // The first equals sign alone splits, so "--settings=a=b" gives the value "a=b".
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
            // Stepping i here keeps the loop from reading the value as an option of its own.
            value = arguments[++i];
        }
        // Catches both "--save-dir=" and an option with nothing usable after it.
        if (value.empty()) throw std::runtime_error("option " + name + " needs a value (try --help)");
        (name == "--save-dir" ? options.save_dir : options.settings_file) = value;
    }
    return options;
}

const char* usage() {
    return "Pearl Pier, an idle fishing game.\n"
           "\n"
           "usage: pearl-pier [--save-dir DIR] [--settings FILE]\n"
           "\n"
           "  --save-dir DIR    keep the saved game in DIR (default: $XDG_DATA_HOME/pearl-pier)\n"
           "  --settings FILE   read the settings from FILE (default: settings.toml in assets/ beside the program,\n"
           "                    or in PREFIX/share/pearl-pier once installed)\n"
           "  --help            show this text\n";
}

}  // namespace pier
