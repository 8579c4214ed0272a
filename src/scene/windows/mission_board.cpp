// The mission board: a note in the lower left corner, above the bottom bar.
#include "scene/builders.h"
#include "scene/kit/rewards.h"
#include "ui/hud/ui_manager.h"
#include "ui/progress/missions.h"

namespace pier {
namespace {

// Board width and height. The three 30-high rows and the 26-high gauge come to 116, more than the
// 102 here, so they cannot all stand open at once.
constexpr Vec2 kBoardSize{292, 102};
constexpr Vec2 kBoardCorner{6, 99};

// The object gets a name of its own, apart from its sprite: a picture called "img_jinju" wears
// "icon_pearl".
Image& add_currency(Object& parent, std::string name, std::string_view sprite, float side) {
    Image& icon = add_picture(parent, sprite, {side, side});
    icon.object().name = std::move(name);
    return icon;
}

// Makes two title rows with one text handle each. The first carries a pearl and a coin icon before
// its text; the second has text alone.
void add_titles(Object& board, MissionManager& script) {
    constexpr Vec2 kTitleSize{kFill, 30};
    script.type1Obj = add_row(board, kTitleSize, {.gap = 6});
    add_currency(*script.type1Obj, "img_jinju", "icon_pearl", 28);
    add_currency(*script.type1Obj, "img_coin", "icon_coin", 28);
    script.missionTxt1 = add_label(*script.type1Obj, kFillBoth, flush_left(21));

    script.type2Obj = add_row(board, kTitleSize);
    script.missionTxt2 = add_label(*script.type2Obj, kFillBoth, flush_left(21));
}

void add_progress(Object& board, MissionManager& script) {
    script.gageBar = add_gauge(board, {kFill, 26});
    // The row's handle is the parent of the bar's object, so the count below is added beside the
    // bar and not inside it.
    script.gageObj = script.gageBar->object().parent();
    script.gageTxt = add_label(*script.gageObj, {220, 24}, centred(17));
    script.gageTxt->object().pin(kCentre);
}

void add_reward(Object& board, MissionManager& script) {
    Object& reward = add_row(board, {kFill, 30}, {.gap = 4});
    // The reward row starts hidden, and the script holds it through rewardObj. Only the ruby icon
    // gets a field of its own; the pearl and coin icons are told apart by their names.
    reward.set_active(false);
    script.rewardObj = reward;
    script.rewardIcon = add_currency(reward, "img_jewel", "icon_ruby", 32);
    add_currency(reward, "img_jinju", "icon_pearl", 32);
    add_currency(reward, "img_coin", "icon_coin", 32);
    script.rewardTxt = add_label(reward, {52, 30}, flush_left(24));
    Object& prompt = add_column(reward, {kFill, 30}, {.padding = {10, 0}});
    wear_skin(prompt, "ui_badge", kMint);
    add_caption(prompt, "터치해서 받기", kFillBoth, centred(18));
}

}  // namespace

void build_mission_board(GameScene& scene) {
    // Not in a display group: hiding one would cut a claim short.
    Object& board = add_column(scene.canvas, kBoardSize, {.gap = 2, .padding = {21, 17, 21, 21}});
    board.name = "pop_small_mission";
    // Turns a margin from the lower left corner into an offset from the screen's centre. For x
    // that is 6 + 146 less half the screen's width, for y 99 + 51 less half its height.
    board.position = kBoardCorner + (kBoardSize - kScreenSize) / 2.0f;
    board.order = kHudOrder;
    // The board starts with no size and switched off, so to be seen it must be both activated and
    // scaled up.
    board.scale = {0, 0};
    board.set_active(false);

    auto& script = board.add<MissionManager>();
    board.add<Button>(ACTION(script, OnClickBoard));
    // The paper is the board's first child; the titles, gauge, reward and tab are added after it.
    script.boardImage = wear_skin(add_box(board, kFillBoth, "paper").pin(kCentre), "ui_note");
    add_titles(board, script);
    add_progress(board, script);
    add_reward(board, script);

    Object& tab = add_column(board, {104, 26}, {.padding = {8, 0}}).pin(kTopLeft, {76, -2});
    wear_skin(tab, "ui_badge", kCoral);
    add_caption(tab, "미션", kFillBoth, outlined(16));

    // The hub's three currency icons are read further down, so they must be set before this
    // builder runs.
    auto& hub = scene.the<UIManager>();
    hub.pop_small_mission = board;
    script.moneyPrefab = flying_icon("icon_coin");
    script.pearlPrefab = flying_icon("icon_pearl");
    script.jewelPrefab = flying_icon("icon_ruby");
    script.effectParent = scene.canvas;
    script.targetUI_money = hub.coin_icon;
    script.targetUI_pearl = hub.pearl_icon;
    script.targetUI_jewel = hub.jewel_icon;
}

}  // namespace pier
