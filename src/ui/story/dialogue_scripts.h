// Every line of the story, in Korean, English and Japanese.
#pragma once

#include <vector>

namespace pier {

// The index of a portrait. From Dalgu to KelpoBot it is the fisher's slot plus one.
namespace speakers {
enum Speaker : int {
    kNarrator,
    kDalgu,
    kKelpo,
    kInvestor,
    kPartTimer,
    kCoward,
    kGrandpa,
    kHothead,
    kBadGuy,
    kBadGuysBrother,
    kTinRobot,
    kAiRobot,
    kKelpoBot,
    kFloor1Worker,
    kFloor2Worker,
    kFloor3Worker,
    kFloor4Worker,
    kBroker,
    kMayor,
    kSpeakerCount,
};
}  // namespace speakers

// The Korean text is the line's key in the language tables, so equal Korean lines have equal translations.
struct DialogueLine {
    int speaker;
    const char* korean;
    const char* english;
    const char* japanese;
};

struct Dialogue {
    int number;
    std::vector<DialogueLine> lines;
};

// The dialogues that the story's own code opens, or that have a consequence.
inline constexpr int kOpeningDialogue = 0;
inline constexpr int kBusinessIdeaDialogue = 1;
inline constexpr int kFirstGreeting = 2;  // a friend's is his slot plus one
inline constexpr int kCompletionHelp = 1000;
inline constexpr int kFirstTestOffer = 1010;  // one for each factory floor
inline constexpr int kNamingDialogue = 5000;
inline constexpr int kCatchLesson = 10000;
inline constexpr int kPearlLesson = 10001;
inline constexpr int kLevelLesson = 10002;
inline constexpr int kSlotLesson = 10003;
inline constexpr int kDetailLesson = 10004;
inline constexpr int kSendOff = 10005;
inline constexpr int kFirstEnding = 50000;
inline constexpr int kSecondEnding = 50001;
inline constexpr int kThirdEnding = 50002;

// The one number that several entries share: the mayor says something else on each of his three visits.
inline constexpr int kMayorDialogue = 101;

const std::vector<Dialogue>& all_dialogues();

// Null for a number without lines. For the mayor this is his first visit.
const Dialogue* find_dialogue(int number);

// The mayor's visit for the endings reached; null when he has nothing to say.
const Dialogue* find_mayor_dialogue(bool ending_1, bool ending_2, bool ending_3);

}  // namespace pier
