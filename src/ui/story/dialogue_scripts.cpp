// Gathers the dialogues of all topics and finds them by number.

#include "ui/story/dialogue_scripts.h"

#include <algorithm>

#include "ui/story/scripts/scripts.h"

namespace pier {

const std::vector<Dialogue>& all_dialogues() {
    static const std::vector<Dialogue> all = [] {
        std::vector<Dialogue> gathered;
        for (const auto& topic :
             {opening_dialogues(), recruits_dialogues(), mayor_dialogues(), factory_dialogues(),
              client_office_dialogues(), permits_dialogues(), tutorial_dialogues(), endings_dialogues()}) {
            gathered.insert(gathered.end(), topic.begin(), topic.end());
        }
        return gathered;
    }();
    return all;
}

const Dialogue* find_dialogue(int number) {
    const auto& all = all_dialogues();
    const auto found = std::ranges::find(all, number, &Dialogue::number);
    return found == all.end() ? nullptr : &*found;
}

const Dialogue* find_mayor_dialogue(bool ending_1, bool ending_2, bool ending_3) {
    if (ending_3 || (ending_2 && !ending_1)) {
        return nullptr;
    }
    // His visits stand side by side, in the order of the story.
    const int visit = ending_2 ? 2 : ending_1 ? 1 : 0;
    return find_dialogue(kMayorDialogue) + visit;
}

}  // namespace pier
