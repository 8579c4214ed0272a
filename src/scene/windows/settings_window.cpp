// Builds the settings window.
#include "ui/progress/settings_window.h"

#include "core/fx/sound_manager.h"
#include "core/game_var.h"
#include "engine/animator.h"
#include "engine/widgets/slider.h"
#include "scene/builders.h"
#include "scene/kit/windows.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Used both for the row in a section and for the buttons placed in it, so the two heights stay
// equal.
constexpr float kChoiceHeight = 60;

// A card with an icon and a heading; gives the row below them.
Object& add_section(Object& body, std::string_view icon, std::string heading_key) {
    // Only the inner row is returned; the caller cannot reach the card or heading through it.
    Object& card = add_column(body, {kFill, 130}, {.gap = 4, .padding = {16, 8, 16, 14}});
    wear_skin(card, "ui_card");
    Object& heading = add_row(card, {kFill, 40}, {.gap = 8});
    add_picture(heading, icon, {36, 36});
    add_caption(heading, std::move(heading_key), kFillBoth, flush_left(23));
    return add_row(card, {kFill, kChoiceHeight}, {.gap = 10});
}

void add_music_slider(Object& row) {
    Object& area = add_box(row, {400, 48}, "music_slider");
    Slider& slider = area.add<Slider>();
    slider.bar = add_gauge(area, {372, 24});
    slider.knob = add_picture(area, "ui_knob", {44, 44}).object();
    // The Slide part is added once, when this function object is made, and not at each change. It
    // sits on the same object as the slider that calls it, so the reference holds as long as the
    // slider does.
    slider.on_change = [&mixer = area.add<Slide>()](float value) { mixer.SetLevel_1(value); };
}

// Gives the mark that shows while this choice holds.
Object& add_sound_choice(Object& row, Env& env, int choice, std::string key) {
    Image& face = add_text_button(row, std::move(key), {kFill, kChoiceHeight}, ACTION(env, Effect_Sound, choice));
    Object& mark = add_picture(face.object(), "icon_check", {34, 34}).object().pin(kLeft, {32, 3});
    mark.name = "check_" + std::to_string(choice);
    // The colour is read from the mark at each step. Whoever switches a choice need only show or
    // hide its mark, and the button turns gold or paper to match.
    face.object().add<Motion>([&face, &mark](float) { face.color = mark.is_active() ? kGold : kPaper; });
    return mark;
}

// Each is labelled in its own language, so that a player can find his.
void add_language_choices(Object& row, Env& env) {
    // The order of this table sets the number each button sends: Korean 1, English 2, Japanese 3.
    // Moving an entry changes its number.
    constexpr struct {
        const char* setting;
        const char* label;
    } kLanguages[] = {{"Korean", "한국어"}, {"English", "English"}, {"Japanese", "日本語"}};

    int number = 0;
    for (const auto& language : kLanguages) {
        Image& face = add_button(row, {kFill, kChoiceHeight}, ACTION(env, Language, ++number));
        // The label is set as plain text and not given as a key, so it reads the same in whatever
        // language is chosen.
        add_label(face.object(), {120, 36}, centred(24)).set_text(language.label);
        // The setting's pointer is copied, because the table is local and gone when this function
        // returns. The string literal it points to lives on.
        face.object().add<Motion>(
            [&face, setting = language.setting](float) { face.color = GameVar.lan == setting ? kGold : kPaper; });
    }
}

void add_link(Object& row, std::string_view icon, std::string key, Action action, Color tint) {
    Object& button = add_button(row, kFillBoth, std::move(action), tint).object();
    add_picture(button, icon, {48, 48});
    add_caption(button, std::move(key), {136, 28}, centred(20));
}

// An ornament on the window's rim, which clicks when it is touched.
void add_hanging_float(Object& frame, Env& env) {
    // The float hangs 16 from the left edge and 16 above the top one. It swings 8 to each side,
    // about once in three seconds.
    Object& ornament = add_icon_button(frame, "icon_stay", {52, 52}, ACTION(env, ToggleFishingLine)).object();
    ornament.pin(kTopLeft, {16, -16});
    ornament.add<Motion>([&ornament](float seconds) { ornament.rotation = 8 * std::sin(2 * seconds); });
}

}  // namespace

void build_settings_window(GameScene& scene) {
    UIManager& hub = scene.the<UIManager>();
    const Window window = add_window(scene, {"pop_env", "환경설정", {540, 630}, ACTION(hub, pop_env_x)});
    hub.pop_env = window.root;
    // Env must exist before the sections, since their buttons bind to it.
    Env& env = window.root.add<Env>();

    add_language_choices(add_section(window.body, "icon_language", "언어"), env);
    add_music_slider(add_section(window.body, "icon_music", "배경음"));
    Object& sounds = add_section(window.body, "icon_sound", "효과음");
    // The script gets the marks, not the buttons. Neither mark is hidden here, so which one holds
    // is settled elsewhere.
    env.check_1 = add_sound_choice(sounds, env, 1, "켜기");
    env.check_2 = add_sound_choice(sounds, env, 2, "끄기");

    Object& links = add_row(window.body, kFillBoth, {.gap = 10});
    add_link(links, "icon_mail", "문의하기", ACTION(env, mail), kSky);
    add_link(links, "icon_forum", "커뮤니티", ACTION(env, cafe), kSky);
    add_link(links, "icon_leave", "게임종료", ACTION(env, Exit_btn), kRose);
    add_hanging_float(window.frame, env);
}

}  // namespace pier
