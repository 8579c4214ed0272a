// Shows a dialogue line by line.
#include "ui/story/dialogue_window.h"

#include "buildings/house/house_manager.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/dialogue_scripts.h"
#include "ui/story/tutorial.h"

namespace pier {

// The Korean text is itself the key for tr, which runs here once per line, when GetDialogue builds
// the list.
pop_convers::DialogueLine::DialogueLine(int speaker, std::string_view korean)
    : characterID(speaker), text(tr(korean)) {}

bool pop_convers::is_main_window_open() {
    return find_tagged<UIManager>("ui_manager")->pop_convers->is_active();
}

bool pop_convers::waits_for_pearl() {
    return TutorialManager::is_at(TutorialManager::kTapPearl);
}

bool pop_convers::waits_for_choice() const {
    return btn_1_obj->is_active();
}

void pop_convers::on_create() {
    aUIManager = find_tagged<UIManager>("ui_manager");
    ahouse_manager = find_tagged<house_manager>("house_manager");
}

void pop_convers::on_enable() {
    GameVar.POP_UP = true;
    // waits_for_choice reads this button's state, so hiding it here also makes a newly opened
    // window answer that no choice is pending.
    btn_1_obj->set_active(false);
    btn_2_obj->set_active(false);
}

void pop_convers::on_disable() {
    GameVar.POP_UP = false;
}

void pop_convers::ShowDialogue(int dialogueID) {
    object().set_active(true);
    currentIndex = 0;
    currentDialogue = GetDialogue(dialogueID);

    // Only the very first dialogue of a game needs to show that it is tapped.
    if (dialogueID == kOpeningDialogue) {
        // The repeated call toggles the hand every half second, which makes it blink until the
        // first accepted tap.
        ensure_every(0.5f, 0.5f, &pop_convers::first_finger_invoke);
    } else if (first_finger) {
        first_finger->destroy();
    }

    // NextStep raises the step before it opens the lesson, so the pearl lesson already finds
    // waits_for_pearl true here. Both lines ask the same question, so one of the two objects is
    // shown and the other hidden.
    tap_area->set_active(!waits_for_pearl());
    pearl_frame->set_active(waits_for_pearl());
    ShowLine();
}

std::vector<pop_convers::DialogueLine> pop_convers::GetDialogue(int id) {
    convers_sort = id;
    // The mayor has one number but several scripts, chosen by which endings have been reached.
    const Dialogue* script = id == kMayorDialogue
                                 ? find_mayor_dialogue(GameVar.ENDING_1, GameVar.ENDING_2, GameVar.ENDING_3)
                                 : find_dialogue(id);
    std::vector<DialogueLine> lines;
    // An unknown number gives an empty list; ShowLine then sees 0 >= 0 and goes straight to
    // ClosePopup.
    if (script) {
        for (const auto& line : script->lines) lines.emplace_back(line.speaker, line.korean);
    }
    return lines;
}

void pop_convers::ShowLine() {
    // With four lines, indices 0 to 3 are shown and the tap that makes the index 4 closes the
    // window.
    if (currentIndex >= std::ssize(currentDialogue)) return ClosePopup();
    const DialogueLine& line = currentDialogue[currentIndex];
    dialogueText->set_text(line.text);
    characterImage->set_sprite(characterSprites[line.characterID]);
    // Quick taps would otherwise leave several routines writing the portrait's scale at once.
    stop_routines();
    start_routine(CharacterAppear());
}

void pop_convers::OnClick() {
    if (waits_for_pearl()) return;
    play("button");
    // The repeat is cancelled before the hand is hidden, or its next turn would show the hand
    // again.
    if (is_call_pending(&pop_convers::first_finger_invoke)) {
        cancel_call(&pop_convers::first_finger_invoke);
        if (first_finger) first_finger->set_active(false);
    }
    ++currentIndex;
    ShowLine();
}

Routine pop_convers::CharacterAppear() {
    // t grows by 8 a second, so the portrait reaches full size in about an eighth of a second:
    // eight frames at 60 a second.
    for (float t = 0; t < 1;) {
        t += frame_time() * 8;
        characterTr->scale = Vec2(mix(0.8f, 1.0f, t));
        co_await NextFrame();
    }
}

void pop_convers::first_finger_invoke() {
    if (first_finger) first_finger->set_active(!first_finger->is_active());
}

}  // namespace pier
