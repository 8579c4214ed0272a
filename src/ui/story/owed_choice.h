// A choice that the player has paid for but not yet made. A game that ends in between asks again at its next start.
#pragma once

namespace pier {

class UIManager;

// The numbers are stored.
enum class OwedChoice { None = 0, SignboardFloor = 1, ResearchFloor = 2, CompanyName = 3 };

// Call when the payment is in GameVar, and with `None` when the answer is: it saves the game along with the note.
void note_owed_choice(OwedChoice choice);

void ask_owed_choice(UIManager& hub);

}  // namespace pier
