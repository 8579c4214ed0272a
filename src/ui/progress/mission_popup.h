// MissionPopup, which lets a window spring open and shrink shut.
#pragma once

#include "engine/object.h"

namespace pier {

class MissionPopup : public Component {
public:
    Handle<Object> canvasGroup;  // fades in; may be absent
    Handle<Object> contentPanel;

    // Runs whenever the window is shown, even while the game is paused.
    void ShowPopup();
    void HidePopup();

private:
    void on_enable() override { ShowPopup(); }
};

}  // namespace pier
