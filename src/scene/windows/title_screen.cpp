// The title: the seaside, a logo for each language and the prompt to tap.
#include "core/title.h"
#include "engine/animator.h"
#include "scene/builders.h"
#include "scene/kit/decor.h"
#include "scene/kit/windows.h"

namespace pier {
namespace {

// Heights in the world, not on the title screen, for the two anchors made at the end of the build.
constexpr float kConstructionGround = 225;
constexpr float kRoad = 505;

// All that moves over the picture. It fades as the picture does.
void add_life(Object& background, const Image& picture) {
    Object& life = background.add_child("life");
    // Copies the picture's alpha to the whole group at each step, so a fade of the picture alone
    // carries all of this with it. The function object refers to both objects, so the picture must
    // last as long as the group.
    life.add<Motion>([&](float) { life.alpha = picture.color.a; });
    // One crossing range for all that drifts. The shoal and the turtle have negative speeds and so
    // go the other way from the gulls.
    const auto cross = [](float speed) { return drift(speed, -400, 400); };

    // The gulls are added one at a time because the second bob value follows the scale: 4.2, 3 and
    // 3.3 for the three.
    for (const Spot& gull : {Spot{-230, 120, 0.7f}, {-130, 132, 0.5f}, {150, 140, 0.55f}}) {
        add_bird(life, "gull", gull).moving(cross(34)).moving(bob(7, 6 * gull.scale));
    }
    add_decor(life, "sea_shoal", {{-150, -285, 0.8f}})
        .tinted(kWhite.with_alpha(0.25f))
        .moving(cross(-20))
        .moving(bob(5, 3));
    add_decor(life, "sea_turtle", {{200, -300, 0.8f}})
        .tinted(kWhite.with_alpha(0.25f))
        .moving(cross(-12))
        .moving(bob(6, 4));
    add_decor(life, "sea_bubble",
              {{-205, -385}, {-160, -385, 0.7f}, {165, -395, 0.8f}, {215, -370, 1.1f}, {-30, -440, 0.6f}})
        .moving(rise({0, 125}, 3.5f, 1.3f));

    // The spray of treasure round the fish.
    add_decor(life, "icon_pearl", {{10, -60, 0.72f}, {206, -20, 0.56f}, {30, -150, 0.48f}}).moving(bob(7, 2.2f));
    add_decor(life, "icon_coin", {{210, -192, 0.68f}, {14, 10, 0.6f}, {176, 48, 0.5f}})
        .moving(bob(6, 2.7f))
        .moving(sway(18, 3.1f));
    add_decor(life, "sea_glint",
              {{-14, -36},
               {228, 2, 0.8f},
               {150, 70, 0.7f},
               {-2, -210, 0.8f},
               {270, -220},
               {-110, -250, 0.8f},
               {-270, -235, 0.7f},
               {-218, -408},
               {250, -405, 0.9f}})
        .moving(twinkle(2.4f));
}

Object& add_logo(Object& title, const char* name, const char* sprite) {
    Object& logo = title.add_child(name, {0, 280});
    logo.add<title_obj_mov>();
    Object& art = add_sprite(logo, sprite).object();
    // The bobbing is put on the art inside, so it never writes the position of the logo object,
    // which carries title_obj_mov.
    art.add<Motion>([&art](float seconds) { art.position.y = 4 * std::sin(seconds * 1.8f); });
    return logo;
}

// The prompt belongs to the background and not to the "life" group, so that group's alpha does not
// reach it. Its pulse changes only the scale, between 0.96 and 1.04.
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
    // The button lies on the whole screen, so a tap need not hit the prompt.
    screen.add<Button>(ACTION(title, title_touch)).gives = false;

    Object& background = add_box(screen, kScreenSize, "bg");
    title.title_bg = wear_skin(background, "title_picture");
    // Needs the picture from the line above, whose alpha it follows.
    add_life(background, *title.title_bg);
    title.start_txt = add_prompt(background);
    title.title_kor = add_logo(screen, "title", "title_kor");
    title.title_eng = add_logo(screen, "title_eng", "title_eng");
    title.title_jap = add_logo(screen, "title_jap", "title_jap");
    // The three logos stand in the same place, so all start hidden and one can then be shown for
    // the language.
    for (Object* logo : {title.title_kor, title.title_eng, title.title_jap}) logo->set_active(false);
    // Added after the picture, prompt and logos, as a full sheet of black over the screen.
    title.black = wear_skin(add_box(screen, kScreenSize, "black"), "white", kBlack).object();

    // These two are children of the world and get no picture here; they give the title script
    // places to work with there.
    title.construct_badak_t = scene.world.add_child("construct_badak", {0, kConstructionGround});
    title.car_t = scene.world.add_child("car_road", {0, kRoad});
}

}  // namespace pier
