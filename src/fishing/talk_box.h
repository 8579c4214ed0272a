// The speech bubble in which the main character mutters to himself.
#pragma once

#include <span>

#include "engine/object.h"

namespace pier {

class Text;

class talk_box : public Component {
public:
    using Lines = std::span<const char* const>;

    talk_box();

    // Each language has remarks of its own; they are not translations of each other.
    Lines lines_kr, lines_en, lines_jp;
    Lines currentLines;
    Handle<Text> speechText;

    void SetLanguage();
    void ShowRandomText();

private:
    void on_enable() override { SetLanguage(); }
    void on_start() override { SetLanguage(); }
};

}  // namespace pier
