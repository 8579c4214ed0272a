// The side icon that starts and stops the automatic tap.
#pragma once

#include "engine/object.h"

namespace pier {

class Button;
class Image;
class LocalizedText;
class TouchGather;

class AutoTapSwitch : public Component {
public:
    Handle<TouchGather> taps;
    Handle<Button> button;
    Handle<Image> face;
    Handle<LocalizedText> state_txt;
    Color off_tint, on_tint;

private:
    void on_enable() override { redraw(); }
    void auto_touch_start();
    void auto_touch_stop();
    // Shows whether the tap runs, and binds the button to the opposite.
    void redraw();
};

}  // namespace pier
