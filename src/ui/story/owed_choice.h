// A choice that the player has paid for but not yet made, and a story scene that he has earned but not yet seen. A game
// that ends in between asks again, or plays the scene, at its next start.
#pragma once

namespace pier {

class UIManager;

// The numbers are stored.
enum class OwedChoice { None = 0, SignboardFloor = 1, ResearchFloor = 2, CompanyName = 3 };

// Call when the payment is in GameVar, and with `None` when the answer is: it saves the game along with the note.
void note_owed_choice(OwedChoice choice);

void ask_owed_choice(UIManager& hub);

// An ending's dialogue, or the mayor's visit that follows the first two. The numbers are stored. One note at a time: an
// ending's scene is over within seconds, and the next ending needs another sea monster beaten first.
enum class OwedScene { None = 0, FirstEnding = 1, SecondEnding = 2, ThirdEnding = 3, MayorVisit = 4 };

// Call in the frame that earns the scene, once what earned it is in GameVar, and with `None` when it is over: it saves
// the game along with the note.
void note_owed_scene(OwedScene scene);
OwedScene owed_scene();

void play_owed_scene(UIManager& hub);

}  // namespace pier
