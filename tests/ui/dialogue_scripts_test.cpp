// Pins who speaks when, and checks that every line can be looked up and shown.

#include "ui/story/dialogue_scripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

namespace pier {
namespace {

// Looks dialogues up by number and compares their speakers, in order, with lists written out here,
// then goes through every dialogue to check its three languages. Here a dialogue is reduced to its
// speaker numbers; a null one gives an empty list, so a failed lookup shows up as a mismatch and
// not as a crash. The mayor's dialogue has several versions under one number and is pinned apart,
// by the endings reached. No game is started, because the lookups work without one.
std::vector<int> speakers_of(const Dialogue* dialogue) {
    std::vector<int> speakers;
    if (dialogue != nullptr) {
        for (const DialogueLine& line : dialogue->lines) {
            speakers.push_back(line.speaker);
        }
    }
    return speakers;
}

// Counts the bytes that begin a character in UTF-8. Continuation bytes have 10 as their top bits
// and are passed over, so a Korean syllable of three bytes counts as one. The text must be valid
// UTF-8 for the count to hold.
auto count_characters(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

TEST(DialogueScripts, EachNumberHasItsSpeakersInOrder) {
    // Adding, dropping or reordering a line in a script means changing its row here as well.
    const std::map<int, std::vector<int>> expected = {
        {0, {0, 0, 0, 0}},
        {1, {0, 0, 0, 0, 0, 0, 0}},
        {2, {2, 1, 2, 1, 2, 1, 1, 2, 2, 1}},
        {3, {3, 1, 3, 1, 3, 1, 3, 1}},
        {4, {4, 1, 4, 1, 4, 1}},
        {5, {5, 1, 5, 1, 5, 1}},
        {6, {6, 1, 6, 1, 6, 1}},
        {7, {7, 1, 7, 7, 1, 7}},
        {8, {8, 1, 8, 8, 1, 8}},
        {9, {9, 1, 9, 1, 9}},
        {10, {10, 1, 10, 1, 10}},
        {11, {11, 1, 11, 1, 11}},
        {12, {12, 1, 12, 1, 12, 1, 12, 1}},
        {1000, {0}},
        {1001, {0}},
        {1002, {1, 1, 1}},
        {1003, {1, 2, 1, 2, 1}},
        {1004, {1, 1, 1, 1}},
        {1005, {1, 1, 1, 1}},
        {1006, {1, 13, 1, 13, 1}},
        {1007, {1, 14, 1, 14, 1}},
        {1008, {1, 15, 1, 15, 1}},
        {1009, {1, 16, 1, 16, 1}},
        {1010, {17, 1, 17, 17, 1, 17, 17, 17, 1, 17, 17}},
        {1011, {17, 1, 17, 17, 1, 17, 17, 17, 17}},
        {1012, {17, 1, 17, 17, 1, 17, 17, 17, 17}},
        {1013, {17, 1, 17, 17, 1, 17, 17, 17, 17}},
        {1014, {17, 1, 17, 17}},
        {1015, {17}},
        {1016, {17}},
        {1017, {17, 1, 17, 17, 17, 17, 1}},
        {1018, {17, 1, 17, 17, 17, 17, 1}},
        {1019, {17, 1, 17, 17, 17, 17, 1}},
        {1020, {17, 1, 17, 17, 17, 17, 1}},
        {1021, {2, 1, 2, 1, 2, 1, 2, 1}},
        {1022, {2, 1, 2, 1}},
        {1023, {1, 2, 2, 2, 1}},
        {1024, {1, 2, 2, 2, 1, 2, 1}},
        {1025, {1, 2, 1, 2, 1, 2, 2, 1}},
        {1026, {1, 2, 2, 1}},
        {1027, {2, 1, 2, 2, 1, 2}},
        {5000, {1, 1, 1, 1}},
        {10000, {1, 1, 1, 1}},
        {10001, {1}},
        {10002, {1, 1, 1}},
        {10003, {1, 1}},
        {10004, {1, 1, 1}},
        {10005, {1, 1}},
        {50000, {1, 1, 2, 1, 2, 2}},
        {50001, {1, 2, 1, 2}},
        {50002, {1, 2, 1, 2, 1, 3, 1, 4, 1, 5, 1}},
    };
    // This direction catches a dialogue that is missing or changed. No row is empty, so the empty
    // list from a failed lookup cannot pass.
    for (const auto& [number, speakers] : expected) {
        EXPECT_EQ(speakers_of(find_dialogue(number)), speakers) << number;
    }
    // This direction catches a new dialogue without a row in the table. The mayor's number is
    // exempt, since its versions are pinned in the next test.
    for (const Dialogue& dialogue : all_dialogues()) {
        EXPECT_TRUE(dialogue.number == kMayorDialogue || expected.contains(dialogue.number)) << dialogue.number;
    }
    // 13 lies in the gap between 12 and 1000, and a number in a gap must give null rather than a
    // neighbour.
    EXPECT_EQ(find_dialogue(13), nullptr);
}

TEST(DialogueScripts, TheMayorsVisitFollowsTheEndings) {
    // The speaker lists stand for two situations: permit before any ending, bad_news once the
    // first ending is reached.
    const std::vector<int> permit = {18, 1, 18, 18, 1, 18, 1, 18, 18, 1, 2, 2, 1, 18, 18};
    const std::vector<int> bad_news = {18, 18, 1, 18, 1, 18, 18, 1, 18, 1};
    EXPECT_EQ(speakers_of(find_mayor_dialogue(false, false, false)), permit);
    ASSERT_EQ(speakers_of(find_mayor_dialogue(true, false, false)), bad_news);
    // This must be an ASSERT, because the next check dereferences the same lookup. A null result
    // gives an empty list and stops the test here.
    ASSERT_EQ(speakers_of(find_mayor_dialogue(true, true, false)), bad_news);
    EXPECT_TRUE(
        std::string_view(find_mayor_dialogue(true, true, false)->lines.back().korean).starts_with("잡아야죠!!"));
    // Both versions have the same speakers, so only their address and their text can tell them
    // apart.
    EXPECT_NE(find_mayor_dialogue(true, false, false), find_mayor_dialogue(true, true, false));
    // There is no visit once all three endings are reached, and none for the second ending without
    // the first.
    EXPECT_EQ(find_mayor_dialogue(true, true, true), nullptr);
    EXPECT_EQ(find_mayor_dialogue(false, true, false), nullptr);
}

TEST(DialogueScripts, EachKoreanLineHasOneTranslationShortEnoughForTheWindow) {
    std::map<std::string_view, DialogueLine> first_use;
    for (const Dialogue& dialogue : all_dialogues()) {
        for (const DialogueLine& line : dialogue.lines) {
            SCOPED_TRACE(line.korean);
            // emplace inserts only if the Korean text is new, but returns the entry in both cases.
            // A repeated line is thus compared with its first use, and a first use with itself.
            const DialogueLine& first = first_use.emplace(line.korean, line).first->second;
            // The strings are compared by content, as equal texts need not share an address.
            EXPECT_STREQ(line.english, first.english);
            EXPECT_STREQ(line.japanese, first.japanese);
            // The limits count characters, not bytes. English may run to 115 and the other two to
            // 60, and an empty text fails in any of the three.
            for (const auto& [text, most] : {std::pair{line.korean, 60}, {line.english, 115}, {line.japanese, 60}}) {
                EXPECT_GT(count_characters(text), 0);
                EXPECT_LE(count_characters(text), most);
            }
        }
    }
}

}  // namespace
}  // namespace pier
