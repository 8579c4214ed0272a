// Small components that present something: a dropping coin, a picture that fades in, the text of a popup or bubble.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"

namespace pier {

// Drops into place each time it is shown, while the Animators of "basic/s_1" to "basic/s_3" play "star" in turn.
class BigCoin : public Component {
    void on_enable() override { ensure_every(0.1f, 0.2f, &BigCoin::flash_star); }
    void on_disable() override;
    void late_step() override;
    void flash_star();

    bool STOP = false;
    int index = 0;
};

// Fades the Image beside it in, in half a second, each time it is shown.
class CtrAppearEffect : public Component {
public:
    float alpha = 0;
    Color color = kWhite.with_alpha(0);

private:
    enum Lightness { kFadingIn = -1, kWaiting, kDone };

    void on_create() override { imag = object().get<Image>(); }
    void on_start() override;
    void on_disable() override;
    void late_step() override;

    Handle<Image> imag;
    Lightness lightness = kWaiting;
};

// A message whose Text is on the child "txt".
class CtrMessage : public Component {
public:
    Handle<Text> txt;

    void SetText(std::string_view s);
};

class CtrCheckPop : public Component {
public:
    Handle<Text> txt;

    void SetText(std::string_view s) { txt->set_text(s); }
};

// A speech bubble whose back panel comes and goes with it.
class CtrVoicePop : public CtrCheckPop {
public:
    Handle<Object> Back;

private:
    void on_enable() override { show_back(true); }
    void on_disable() override { show_back(false); }
    void show_back(bool shown);
};

// Lets a button show or hide an object.
class CtrAddFunction : public Component {
public:
    void Show() { object().set_active(true); }
    void Hide() { object().set_active(false); }
};

}  // namespace pier
