// The playtest's command language. docs/playtest.md lists the commands.
#pragma once

#include <string>

#include "playtest/playtest.h"

namespace pier {

// The line without its comment and the blanks round it; empty when it holds no command.
std::string strip_comment(const std::string& line);

// Runs one command and gives what it prints. Throws std::runtime_error when it fails or meets a defect.
std::string run_command(Playtest& game, const std::string& line);

}  // namespace pier
