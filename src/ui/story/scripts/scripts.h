// The dialogues by topic; each function has the file of its name.
#pragma once

#include "ui/story/dialogue_scripts.h"

namespace pier {

std::vector<Dialogue> opening_dialogues();
std::vector<Dialogue> recruits_dialogues();
std::vector<Dialogue> mayor_dialogues();
std::vector<Dialogue> factory_dialogues();
std::vector<Dialogue> client_office_dialogues();
std::vector<Dialogue> permits_dialogues();
std::vector<Dialogue> tutorial_dialogues();
std::vector<Dialogue> endings_dialogues();

}  // namespace pier
