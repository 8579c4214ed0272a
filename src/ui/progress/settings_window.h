// The settings window. It keeps no state: the sound switch and the language are in GameVar.
#pragma once

#include "engine/object.h"

namespace pier {

class GameManager;
class UIManager;

class Env : public Component {
public:
    Handle<Object> check_1, check_2;  // the marks for "effects on" and "effects off"

    // 1 is on, anything else off.
    void Effect_Sound(int s);
    // 1 is Korean, 2 English and 3 Japanese.
    void Language(int nara);
    void mail();
    void cafe();
    void Exit_btn();
    void ToggleFishingLine();

private:
    void on_create() override;
    void on_enable() override { redraw_marks(); }
    void redraw_marks();

    Handle<UIManager> aUIManager;
    Handle<GameManager> aGameManager;
};

}  // namespace pier
