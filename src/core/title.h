// The start of the game: the boot scene's controller, and the title that covers the main scene until it is tapped.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"

namespace pier {

class UIManager;

// Loads the saved game, then the main scene.
class CtrLogo : public Component {
public:
    static void SetEncryptedKey();

private:
    void on_start() override;
    Routine boot();
};

class Title : public Component {
public:
    Handle<Object> construct_badak_t;  // its height becomes GameVar.construct_pos_y
    Handle<Object> car_t;              // its height becomes GameVar.car_pos_y
    Handle<Object> black;
    Handle<Object> title_kor, title_eng, title_jap;
    Handle<Text> start_txt;
    Handle<Image> title_bg;

    // The game is loaded and a tap counts.
    bool LOAD = false;

    static void SetEncryptedKey() { CtrLogo::SetEncryptedKey(); }
    void InitLanguage();
    void title_touch();

private:
    void on_create() override;
    void on_enable() override;
    void on_start() override;

    Routine load();
    Routine leave();
    void hide_title();
    void finish();
    Object* logo() const;

    Handle<UIManager> aUIManager;
    bool isStarted = false;
    struct {
        int r = 255, g = 255, b = 255, a = 177;
    } _color;  // of the background while it fades
};

// Flies a logo or the start prompt off the screen: a little way back, then away.
class title_obj_mov : public Component {
public:
    Vec2 target_pos{92, 526};
    float aa = 0;  // units a frame

    void set_start() { game_start(); }

private:
    void step() override { object().position = move_towards(object().position, target_pos, aa); }
    void game_start();
    void title_1() { head_for(1000, 50); }
    void text_1() { head_for(-2000, 50); }
    void head_for(float y, float step);
};

}  // namespace pier
