// Finds the texts on the screen that were left in Korean.
#pragma once

#include <string>
#include <vector>

namespace pier {

// The visible texts with Hangul in them, bar those that are Korean in every language. None while the game is in Korean.
std::vector<std::string> untranslated_texts();

}  // namespace pier
