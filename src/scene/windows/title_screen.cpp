// The title: the seaside, a logo for each language and the prompt to tap.
#include "core/title.h"
#include "engine/animator.h"
#include "scene/builders.h"
#include "scene/kit/windows.h"

namespace pier {
namespace {

constexpr float kConstructionGround = 225;
constexpr float kRoad = 505;

Object& add_logo(Object& title, const char* name, const char* sprite) {
    Object& logo = title.add_child(name, {0, 280});
    logo.add<title_obj_mov>();
    Object& art = add_sprite(logo, sprite).object();
    art.add<Motion>([&art](float seconds) { art.position.y = 4 * std::sin(seconds * 1.8f); });
    return logo;
}

Text& add_prompt(Object& background) {
    Object& prompt = background.add_child("text", {0, -330});
    prompt.add<title_obj_mov>();
    Text& text = add_label(prompt, {560, 50}, outlined(36));
    text.set_text("Tap to Start!");
    prompt.add<Motion>([&prompt](float seconds) { prompt.scale = Vec2{1 + 0.04f * std::sin(seconds * 4)}; });
    return text;
}

}  // namespace

void build_title(GameScene& scene) {
    Object& screen = add_screen(scene, "Title", kTitleOrder);
    screen.set_active(true);
    auto& title = screen.add<Title>();
    screen.add<Button>(ACTION(title, title_touch)).gives = false;

    Object& background = add_box(screen, kScreenSize, "bg");
    title.title_bg = wear_skin(background, "title_picture");
    title.start_txt = add_prompt(background);
    title.title_kor = add_logo(screen, "title", "title_kor");
    title.title_eng = add_logo(screen, "title_eng", "title_eng");
    title.title_jap = add_logo(screen, "title_jap", "title_jap");
    for (Object* logo : {title.title_kor, title.title_eng, title.title_jap}) logo->set_active(false);
    title.black = wear_skin(add_box(screen, kScreenSize, "black"), "white", kBlack).object();

    title.construct_badak_t = scene.world.add_child("construct_badak", {0, kConstructionGround});
    title.car_t = scene.world.add_child("car_road", {0, kRoad});
}

}  // namespace pier
