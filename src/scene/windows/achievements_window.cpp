// The achievements window, and the six achievements with their goals and rewards.
#include "scene/builders.h"
#include "scene/kit/windows.h"
#include "ui/hud/ui_manager.h"
#include "ui/progress/achievements.h"

namespace pier {
namespace {

// An achievement has either a list of goals to reach in turn or isRepeatType and no goals. The id
// is also part of the tile's sprite name, so a new entry needs a picture called "achievement_" and
// its id.
std::vector<pop_upjuk::Achievement> all_achievements() {
    return {
        {.id = "lv_kim",
         .title = "김달구 레벨 올리기",
         .reward = 5,
         .goals = {5, 10, 20, 30, 50, 75, 100, 150, 200, 300, 400, 500, 750, 1000}},
        {.id = "fisher_add", .title = "낚시꾼 영입하기", .reward = 10, .isRepeatType = true},
        {.id = "fisher_total_lv",
         .title = "친구들 레벨 합계",
         .reward = 10,
         .goals = {10, 25, 50, 100, 200, 350, 500, 750, 1000, 1500, 2000, 3000, 5000, 7500, 11000}},
        {.id = "remodel", .title = "낚시건물 리모델링하기", .reward = 10, .isRepeatType = true},
        {.id = "factory_add", .title = "공장직원 고용하기", .reward = 10, .isRepeatType = true},
        {.id = "sisul", .title = "시설물 설치하기", .reward = 5, .isRepeatType = true},
    };
}

void add_achievement_row(Object& body, pop_upjuk& script, std::size_t index) {
    pop_upjuk::Achievement& row = script.list[index];
    Object& card = add_card(body, 104);
    add_tile(card, "achievement_" + row.id, 80);

    Object& middle = add_column(card, kFillBoth, {.gap = 6});
    row.titleTxt = add_label(middle, {kFill, 32}, flush_left(23));
    row.gauge = add_gauge(middle, {kFill, 28}, kGold);
    // add_gauge gives the bar, so its parent is the track. The label is put on the track and
    // pinned there, which lays it over the bar instead of beside it in the track's row.
    row.progressTxt = add_label(*row.gauge->object().parent(), {220, 26}, centred(18));
    row.progressTxt->object().pin(kCentre);

    // Captures the index and looks the entry up at the time of the tap, so the button holds no
    // reference into the list's storage. The id makes the action's name differ from row to row.
    Action claim{"OnClickReceive " + row.id, [&script, index] { script.OnClickReceive(script.list[index]); }};
    const PriceButton button = add_price_button(card, "보상 받기", "icon_ruby", {124, 78}, std::move(claim));
    button.price.set_text("+" + std::to_string(row.reward));
    row.btnImg = button.face;
    row.btn = button.face.object().get<Button>();
}

}  // namespace

void build_achievements_window(GameScene& scene) {
    auto& hub = scene.the<UIManager>();
    const Window window = add_window(scene, {"pop_upjuk", "업적", {590, 756}, ACTION(hub, pop_upjuk_x)});
    hub.pop_upjuk = window.root;

    auto& script = window.root.add<pop_upjuk>();
    script.aUIManager = hub;
    // The list has to be complete before the rows are built, since they store their labels, gauge
    // and button in its entries. Replacing it later would lose those links.
    script.list = all_achievements();
    script.load_progress();

    // Six cards of 104 with five gaps of 8 need 664, and the body has 756 - 48 - 28 = 680. A
    // seventh row would not fit without a taller window.
    Object& rows = add_column(window.body, kFillBoth, {.gap = 8});
    for (std::size_t i = 0; i < script.list.size(); ++i) add_achievement_row(rows, script, i);
}

}  // namespace pier
