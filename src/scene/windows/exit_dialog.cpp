// The exit dialog: a sunset, the five links, and the choice to leave or to stay.
#include "core/exit_dialog.h"

#include "core/game_manager.h"
#include "scene/builders.h"
#include "scene/kit/windows.h"

namespace pier {
namespace {

// Builds the exit dialog and shares it between two owners: GameManager keeps the window's root,
// while CtrExit gets the shade, the title and the labels of both choices. The window is made
// without a title or a close action, and add_choice returns a label that has no text yet, so the
// wording is left to the script. Leaving runs on the manager, staying on the dialog.
Text& add_choice(Object& row, std::string_view icon, Action action, Color tint) {
    Object& button = add_button(row, {kFill, kFill}, std::move(action), tint).object();
    add_picture(button, icon, {52, 52});
    return add_label(button, {kFill, 28}, centred(22));
}

}  // namespace

void build_exit_dialog(GameScene& scene) {
    auto& manager = scene.the<GameManager>();
    const Window window = add_window(scene, {.name = "ExitPop", .size = {480, 550}, .order = kSystemOrder});
    auto& dialog = window.root.add<CtrExit>();
    manager.ExitPop = window.root;
    dialog.Back = window.root.find("shade");
    dialog.title_txt = window.title;

    add_picture(window.body, "pic_exit", {kFill, kFill});

    Object& links = add_row(window.body, {kFill, 84}, {.gap = 16});
    wear_skin(links, "ui_inset");
    const Action actions[] = {ACTION(dialog, link01), ACTION(dialog, link02), ACTION(dialog, link03),
                              ACTION(dialog, link04), ACTION(dialog, link05)};
    // Paired with actions by index, not by number: link01 wears icon_link_5 and link02 wears
    // icon_link_1. Reorder both arrays together.
    const char* const icons[] = {"icon_link_5", "icon_link_1", "icon_link_2", "icon_link_3", "icon_link_4"};
    for (int i = 0; i < 5; ++i) add_icon_button(links, icons[i], {62, 62}, actions[i]);

    Object& choices = add_row(window.body, {kFill, 108}, {.gap = 14});
    dialog.btn_txt_1 = add_choice(choices, "icon_leave", ACTION(manager, Exit), kRose);
    dialog.btn_txt_2 = add_choice(choices, "icon_stay", ACTION(dialog, no), kMint);
}

}  // namespace pier
