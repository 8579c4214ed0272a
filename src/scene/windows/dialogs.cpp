// Builds the dialogs that others fill: the choice, the yes/no question, the two notices and the name entry.
#include "core/text/localization.h"
#include "engine/animator.h"
#include "engine/widgets/input_field.h"
#include "scene/builders.h"
#include "scene/kit/rewards.h"
#include "scene/kit/windows.h"
#include "ui/dialogs/choice_dialog.h"
#include "ui/dialogs/name_entry.h"
#include "ui/dialogs/notices.h"
#include "ui/dialogs/yes_no_dialog.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Builds five dialogs, each a window at kPromptOrder with a script on its root that receives the
// labels, icons and buttons. Texts that change from one use to the next start as blank labels.
// Presses take one of three paths: to the dialog's own script in the explanation and the name
// entry, to the UIManager for the notice and the refresh button, and nowhere yet for the options
// and the yes/no answers, whose actions are left empty. build_dialogs needs the UIManager to be in
// the scene already.
Window add_prompt(GameScene& scene, std::string name, std::string title_key, Vec2 size) {
    return add_window(scene, {std::move(name), std::move(title_key), size, {}, kPromptOrder});
}

// Makes one row of the choice and returns the component on it, whose fields are the way to fill
// the row.
PopupOptionButton& add_option(Object& list, int index) {
    Object& card = add_row(list, {kFill, 108}, {.gap = 14, .padding = {12, 8, 16, 12}});
    wear_skin(card, "ui_card");
    PopupOptionButton& option = card.add<PopupOptionButton>();
    // The action has a name but nothing to run, so what a press does has to be set later through
    // option.button. Names count from 0, "Select 0" to "Select 3".
    option.button = card.add<Button>(Action{"Select " + std::to_string(index), {}});
    option.icon = add_tile(card, "", 84);
    Object& lines = add_column(card, kFillBoth);
    option.titleText = add_label(lines, {kFill, 44}, flush_left(24));
    option.descText = add_label(lines, {kFill, 40}, flush_left(21, kFadedInk));

    Image& arrow = add_picture(card, "icon_arrow_right", {30, 30});
    // The arrow follows interactable by itself, so code that disables an option need not touch it.
    // Fading it out instead of removing it keeps its place in the row.
    card.add<Motion>([&arrow, &option](float) { arrow.color.a = option.button->interactable ? 1 : 0; });
    return option;
}

void build_choice_dialog(GameScene& scene, UIManager& hub) {
    const Window window = add_prompt(scene, "pop_select", "", {600, 550});
    pop_select& dialog = window.root.add<pop_select>();
    // The hub gets the script here, whereas for the notice it gets the window's root.
    hub.a_selectpop = dialog;
    dialog.titleText = window.title;
    // Appended in order, so buttons[index] is the row whose action is named "Select" with the same
    // index.
    for (int index = 0; index < 4; ++index) dialog.buttons.emplace_back(add_option(window.body, index));

    Object& refresh = add_button(window.body, {260, kAnswerSize.y}, ACTION(hub, OnClickRefresh), kGold).object();
    // add_sum returns a bare label beside the icon, so the words are attached to it as a
    // LocalizedText.
    add_sum(refresh, "icon_refresh", kFillBoth, centred(24)).text.object().add<LocalizedText>("다시 뽑기");
    dialog.refreshBtn = refresh;
}

void build_yes_no_dialog(GameScene& scene) {
    const Window window = add_prompt(scene, "pop_y_n", "", {496, 340});
    pop_y_n& dialog = window.root.add<pop_y_n>();
    dialog.titleText = window.title;
    dialog.descText = add_label(window.body, kFillBoth, centred(25));

    Object& well = add_column(window.body, {kFill, 84}, {.padding = {16, 8}});
    wear_skin(well, "ui_inset");
    const Sum price = add_sum(well, "", kFillBoth, centred(36));
    dialog.iconImage = price.icon;
    dialog.priceText = price.text;

    Object& answers = add_row(window.body, {kFill, kAnswerSize.y}, {.gap = 12});
    // Both answers start without an action. The script gets the Button components, not the faces
    // that add_text_button returns, so that each question can attach its own handlers.
    dialog.noButton = add_text_button(answers, "아니요", kAnswerSize, {}, kPaper).object().get<Button>();
    dialog.yesButton = add_text_button(answers, "예", kAnswerSize, {}).object().get<Button>();
}

void build_notice(GameScene& scene, UIManager& hub) {
    const Window window = add_prompt(scene, "pop_y", "", {520, 440});
    hub.pop_y = window.root;
    pop_y& notice = window.root.add<pop_y>();
    notice.title_txt = window.title;

    // The picture is not handed to the script, which receives only the title and the content.
    add_showcase(window.body, "pile_pearl_1", {kFill, 180});
    notice.content_txt = add_label(window.body, kFillBoth, centred(23));
    add_text_button(window.body, "확인", kAnswerSize, ACTION(hub, pop_y_x));
}

void build_explanation(GameScene& scene) {
    const Window window = add_prompt(scene, "explPop", "도움말", {500, 340});
    explPop& popup = window.root.add<explPop>();
    add_picture(window.body, "icon_question", {64, 64});
    // Starts with a text of its own, and the script holds the label so that it can be replaced.
    popup.expl_txt =
        add_caption(window.body, "화면을 터치하면 낚시꾼과 직원이 더 빨리 일합니다", kFillBoth, centred(24));
    add_text_button(window.body, "확인", kAnswerSize, ACTION(popup, ok));
}

// Puts the hint, the typed text and the caret in one box as siblings and gives all three to the
// field, which is returned for the caller to wire up.
InputField& add_input_field(Object& parent, Vec2 size, std::string hint_key) {
    Object& box = add_box(parent, size, "input");
    wear_skin(box, "ui_input");
    // Takes 36 off the width and 20 off the height for both texts: the 440 by 68 box of the name
    // entry leaves 404 by 48.
    const Vec2 room = size - Vec2{36, 20};
    InputField& field = box.add<InputField>();
    field.placeholder = add_caption(box, std::move(hint_key), room, flush_right(20, kFadedInk.faded(0.7f))).object();
    // Markup is off so that tags typed by the player appear as plain characters and cannot style
    // the text.
    field.label = add_label(box, room, {.size = 30, .align = Align::Start, .markup = false});
    Object& caret = add_box(box, {3, 34}, "caret");
    wear_skin(caret, "white", kInk);
    field.caret = caret;
    return field;
}

void build_name_entry(GameScene& scene) {
    const Window window = add_prompt(scene, "ComName", "간판", {540, 520});
    ComName& entry = window.root.add<ComName>();
    add_picture(window.body, "pic_goal", {325, 200});
    entry.title = add_label(window.body, kFillBoth, centred(26));
    entry.input_field = add_input_field(window.body, {440, 68}, "최대 10자");
    // on_enter takes just the callable, without the action's name. Enter and the button below thus
    // run the same NameEditClick.
    entry.input_field->on_enter = ACTION(entry, NameEditClick).run;
    // An empty box that only adds space above the button.
    add_box(window.body, {kFill, 4});
    add_text_button(window.body, "확인", kAnswerSize, ACTION(entry, NameEditClick));
}

}  // namespace

void build_dialogs(GameScene& scene) {
    UIManager& hub = scene.the<UIManager>();
    build_choice_dialog(scene, hub);
    build_yes_no_dialog(scene);
    build_notice(scene, hub);
    build_explanation(scene);
    build_name_entry(scene);
}

}  // namespace pier
