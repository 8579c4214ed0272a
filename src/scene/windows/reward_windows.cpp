// The windows that pay out: for a sea event, for the time away, and the daily ladder.
#include "core/game_manager.h"
#include "engine/animator.h"
#include "engine/ease.h"
#include "scene/builders.h"
#include "scene/kit/rewards.h"
#include "scene/kit/windows.h"
#include "ui/hud/ui_manager.h"
#include "world/bonus/daily_rewards.h"
#include "world/bonus/offline_window.h"
#include "world/sea/sea_reward_window.h"

namespace pier {
namespace {

// A button that comes late keeps its place in the row meanwhile.
Object& add_late_button(Object& row, float share, Action action, Color tint) {
    // The box is the row's child and stays active, while only the button inside it is hidden. The
    // share scales the box's fill width: in the sea window, shares 1 and 2 give the second button
    // twice the room of the first.
    Object& button = add_button(add_box(row, {share * kFill, kFill}), kFillBoth, std::move(action), tint).object();
    button.set_active(false);
    pop_in(button);
    return button;
}

Object& add_receipt(Object& body) {
    Object& receipt = add_column(body, {kFill, 96}, {.padding = {16, 8}});
    wear_skin(receipt, "ui_inset");
    return receipt;
}

// Most of this window is built blank, with empty sprites and labels without text. The script gets
// the handles, and also the sprite names for both currencies.
void build_sea_reward_window(GameScene& scene, UIManager& hub) {
    const Window window = add_window(
        scene, {.name = "pop_biyong", .title_key = "바다의 선물", .size = {520, 590}, .order = kPromptOrder + 20});
    auto& script = window.root.add<pop_biyong>();
    hub.a_pop_biyong = script;
    script.boatSprite = "motor_boat";
    script.chestSprite = "chest_open";
    script.moneyIcon = "icon_coin";
    script.crystalIcon = "icon_ruby";
    script.moneyPrefab = flying_icon("icon_coin");
    script.crystalPrefab = flying_icon("icon_ruby");
    script.effectParent = scene.canvas;
    // The flying icons' goals are taken from the hub here, so its coin and ruby icons must be set
    // already.
    script.targetUI_money = hub.coin_icon;
    script.rubiUI_money = hub.jewel_icon;

    script.mainImg = add_showcase(window.body, "", kFillBoth);
    script.titleTxt = add_label(window.body, {kFill, 66}, centred(25));
    Object& receipt = add_receipt(window.body);
    script.rewardLabelTxt = add_label(receipt, {kFill, 28}, centred(19, kFadedInk));
    // The sum has no icon yet, since the reward may be coins or rubies. Its icon and text are kept
    // apart, so each can be changed without the other.
    const Sum reward = add_sum(receipt, "", {kFill, 46}, centred(32));
    script.rewardIconImg = reward.icon;
    script.rewardValueTxt = reward.text;

    Object& buttons = add_row(window.body, {kFill, 92}, {.gap = 12});
    script.btn_get_obj = add_late_button(buttons, 1, ACTION(script, OnClickClose), kMint);
    add_caption(*script.btn_get_obj, "확인", kFillBoth, centred(25));
    script.btn_ads_obj = add_late_button(buttons, 2, ACTION(script, OnAdsbtn), kGold);
    // The button is 92 high and holds two lines of 32 and 34, so a third would not fit.
    script.bonusBtnTxt = add_label(*script.btn_ads_obj, {kFill, 32}, centred(23));
    const Sum bonus = add_sum(*script.btn_ads_obj, "", {kFill, 34}, centred(23));
    script.bonusIconImg = bonus.icon;
    script.bonusValueTxt = bonus.text;
}

// Gives the label a state that presses it in like a stamp. The squeeze starts at 1.7 and comes to
// 1.0 after 0.3 seconds; OutBack overshoots, so it dips a little under 1.0 just before the end.
void let_emboss(Object& label) {
    auto& animator = label.add<Animator>();
    // This state writes nothing, so the label keeps the squeeze it had when the state began.
    animator.add_state("still", [](float) {});
    animator.add_state("embossing_once",
                       [&label](float seconds) { label.squeeze = 1.7f - 0.7f * eased(Ease::OutBack, seconds / 0.3f); });
}

// This window is handed to the GameManager and not to the hub, so a GameManager must be in the
// scene by now. The hub serves only for the coin icon.
void build_offline_window(GameScene& scene, UIManager& hub) {
    const Window window = add_window(
        scene, {.name = "pop_bosang", .title_key = "오프라인 보상", .size = {520, 620}, .order = kPromptOrder + 30});
    auto& script = window.root.add<pop_bosang>();
    scene.the<GameManager>().pop_bosang = window.root;
    script.moneyPrefab = flying_icon("icon_coin");
    script.effectParent = scene.canvas;
    script.targetUI = hub.coin_icon;

    add_picture(window.body, "pic_offline", kFillBoth);
    add_caption(window.body, "자리를 비운 사이에도 낚시꾼들은 열심히 일했습니다", {kFill, 54}, centred(21));
    Object& receipt = add_receipt(window.body);
    script.second_txt = add_sum(receipt, "icon_clock", {kFill, 34}, centred(24, kDeepSea)).text;
    let_emboss(script.second_txt->object());
    script.reward_txt = add_sum(receipt, "icon_coin", {kFill, 46}, centred(32)).text;

    Object& buttons = add_row(window.body, {kFill, 80}, {.gap = 12});
    // Both buttons have share 1 and so equal widths. They differ in what they call: btn_ok for the
    // plain reward and btn_ok_ads for the threefold one.
    script.btn_1 = add_late_button(buttons, 1, ACTION(script, btn_ok), kMint);
    script.btn_1->name = "btn_1";
    add_caption(*script.btn_1, "보상 받기", kFillBoth, centred(24));
    script.btn_2 = add_late_button(buttons, 1, ACTION(script, btn_ok_ads), kGold);
    script.btn_2->name = "btn_2";
    add_caption(*script.btn_2, "3배로 받기!", kFillBoth, centred(24));
}

// A taken step's card goes and bares the seal beneath it.
DailyRewardItemUI& add_ladder_cell(Object& row, pop_ads_jewel& ladder, int index, int rubies) {
    // The place holds the seal and the card, and the card is pinned over the seal instead of
    // standing below it. The cell's script sits on the place, so it stays active when the card is
    // hidden.
    Object& place = add_column(row, kFillBoth);
    wear_skin(place, "ui_inset");
    add_picture(place, "stamp_done", {96, 96});

    Object& card = add_column(place, kFillBoth, {.padding = {10, 10, 10, 14}, .along = Align::Start}).pin(kCentre);
    auto& cell = place.add<DailyRewardItemUI>();
    cell.root = card;
    cell.img = wear_skin(card, "ui_card");
    cell.dimColor = Color::hex(0xe6dccd);
    // Whole division gives two neighbouring steps the same pile: indices 0 to 5 give pictures 1,
    // 1, 2, 2, 3, 3.
    add_picture(card, "pile_ruby_" + std::to_string(index / 2 + 1), {kFill, 88});
    cell.rewardTxt = add_label(card, {kFill, 36}, outlined(27));
    Object& foot = add_column(card, kFillBoth);
    add_picture(foot, "icon_lock", {36, 36});
    // The button is pinned over the lock in the same foot, so while it shows it covers the lock.
    // It passes its own index on to the ladder.
    cell.btn =
        add_text_button(foot, "보상 받기", kFillBoth, ACTION(ladder, OnClickReward, index)).object().pin(kCentre);

    cell.arrow = card.add_child("arrow").pin(kTop, {0, 4});
    cell.arrow->order = kWindowOrder + 1;
    // The bobbing moves the picture inside the arrow object, so the arrow's own pinned place is
    // never overwritten. It swings 5 each way, about once a second.
    Object& pointer = add_picture(*cell.arrow, "icon_arrow_down", {40, 40}).object();
    pointer.add<Motion>([&pointer](float seconds) { pointer.position.y = 5 * std::sin(seconds * 6); });

    // These calls come last, after the fields above have been filled.
    cell.SetReward(rubies);
    cell.SetLocked();
    return cell;
}

void build_ladder_window(GameScene& scene, UIManager& hub) {
    // The manager must be made before the cells, because the loop below asks it for the rubies of
    // each step.
    const auto& manager = scene.add_manager<DailyRewardManager>("daily_reward_manager");
    const Window window = add_window(scene, {.name = "pop_ads_jewel",
                                             .title_key = "오늘의 루비",
                                             .size = {540, 630},
                                             .close = ACTION(hub, pop_ads_jewel_x)});
    auto& ladder = window.root.add<pop_ads_jewel>();
    hub.pop_ads_jewel = window.root;

    add_caption(window.body, "하루에 한번 초기화됩니다", {kFill, 34}, centred(20, kFadedInk));
    // Two rows of three: the first makes indices 0, 1, 2 and the second 3, 4, 5. The items
    // therefore lie in index order, and each button's index matches its item's position.
    for (int first : {0, 3}) {
        Object& row = add_row(window.body, {kFill, 212}, {.gap = 12});
        for (int i = first; i < first + 3; ++i)
            ladder.items.emplace_back(add_ladder_cell(row, ladder, i, manager.GetReward(i)));
    }
    Object& foot = add_box(window.body, kFillBoth);
    add_caption(foot, "차례대로 하나씩 받아 가세요", kFillBoth, centred(21));
    // This bar fills the same box as the caption above, and covers it once the script shows it
    // through end_txt_obj.
    Object& end = add_row(foot, kFillBoth, {.padding = {14, 4}});
    wear_skin(end, "ui_badge", kGold);
    add_caption(end, "오늘은 모두 받았습니다. 내일 또 만나요!", kFillBoth, centred(21));
    end.set_active(false);
    ladder.end_txt_obj = end;
}

}  // namespace

void build_reward_windows(GameScene& scene) {
    auto& hub = scene.the<UIManager>();
    build_sea_reward_window(scene, hub);
    build_offline_window(scene, hub);
    build_ladder_window(scene, hub);
}

}  // namespace pier
