// Faults in the game's own content: a missing sprite, sound or glyph, a text that does not fit its box.
// The game logs them and plays on; the playtest tool turns them into errors.
#pragma once

#include <string>
#include <vector>

namespace pier {

void report_defect(const std::string& description);

// The distinct defects reported since the last call.
std::vector<std::string> take_defects();

}  // namespace pier
