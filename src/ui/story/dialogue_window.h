// pop_convers, the window in which the story is told: one portrait and one line at a time, advanced by taps.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"

namespace pier {

class Image;
class Text;
class UIManager;
class house_manager;

// The scene has two: the main window, and the one in which those who arrive by car speak. The display hub opens them.
class pop_convers : public Component {
public:
    struct DialogueLine {
        DialogueLine(int speaker, std::string_view korean);

        int characterID;
        std::string text;  // in the language that was current when the dialogue was opened
    };

    // A notice that opens by itself asks this first: it must not replace a dialogue whose consequence is awaited.
    static bool is_main_window_open();

    Handle<Image> characterImage;
    Handle<Text> dialogueText;
    std::vector<std::string> characterSprites;  // by speaker
    Handle<Object> characterTr;
    Handle<Object> btn_1_obj, btn_2_obj;  // decline and accept a delivery test
    Handle<Text> price_txt;
    Handle<Object> first_finger;
    // The whole screen takes the taps, except while the tutorial's pearl must be reached: then the frame shows
    // instead, which leaves the water clear.
    Handle<Object> tap_area, pearl_frame;

    int convers_sort = 0;  // the number of the dialogue on show
    int currentIndex = 0;
    std::vector<DialogueLine> currentDialogue;

    // Replaces the dialogue on show, whose consequence then does not run.
    void ShowDialogue(int dialogueID);
    std::vector<DialogueLine> GetDialogue(int id);
    void ShowLine();
    void OnClick();
    // The window ignores taps while the tutorial waits for its pearl to be tapped.
    static bool waits_for_pearl();
    bool waits_for_choice() const;

    // What a dialogue does to the game (dialogue_consequences.cpp).
    void ClosePopup();
    void btn_1();
    void btn_2();

private:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;

    Routine CharacterAppear();
    void first_finger_invoke();

    void welcome_friend(int slot);
    void see_mayor_off();
    void offer_test();

    Handle<UIManager> aUIManager;
    Handle<house_manager> ahouse_manager;
};

}  // namespace pier
