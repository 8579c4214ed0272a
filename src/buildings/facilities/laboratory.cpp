/*
 * Runs the laboratory tab: two storage upgrades paid in coins, two systems bought once with
 * rubies, and a repeatable research paid in pearls. Enabling the tab works out the prices, fills
 * the texts and starts the animations of running systems; disabling it stops them. Upgrades charge
 * at once, while systems and research ask first and check the balance again when the answer comes.
 * The refresh methods bring the display back in line with GameVar after a change.
 */
#include "buildings/facilities/laboratory.h"

#include <fmt/format.h>

#include "buildings/factory/factory_manager.h"
#include "buildings/payment.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/random.h"
#include "engine/stage.h"
#include "engine/tween.h"
#include "ui/dialogs/yes_no_dialog.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

constexpr int kTopFreezerLevel = 1000;
constexpr int kTopCargoLevel = 10;

std::string capacity_text(int increase, int capacity) {
    return fmt::format("{} +{}\n{}: {}", tr("용량증가"), increase, tr("현재"), capacity);
}

std::string per_cent(float chance) {
    // Chances are stored as fractions, so 0.25 is shown as 25%.
    return format_number(chance * 100) + "%";
}

// Delay, duration, brightness and sizes are drawn once per start, so the glints run out of step
// with one another while each repeats its own pattern. The loop has no end of its own and lasts
// until SystemPanel::stop.
void start_shimmer(Image& image) {
    Object& glint = image.object();
    image.color.a = 0;
    glint.scale = Vec2{random_float(0.7f, 1.2f)};
    const float delay = random_float(0, 1.5f);
    const float seconds = random_float(0.8f, 2);
    sequence(glint)
        .wait(delay)
        .append(tween_fade(image, random_float(0.6f, 1), seconds))
        .join(tween_scale(glint, random_float(1.1f, 1.5f), seconds))
        .append(tween_fade(image, 0, seconds))
        .join(tween_scale(glint, random_float(0.7f, 1), seconds))
        .loops(kForever);
}

}  // namespace

void SystemPanel::show(bool running) const {
    costObj->set_active(!running);
    executeObj->set_active(running);
    shyObj->set_active(running);
    // show runs again on each refresh, and the old endless tweens would otherwise pile up on the
    // same objects.
    stop();
    if (!running) return;

    for (Image* image : shyImages) start_shimmer(*image);
    // A stopped swing leaves the mark wherever it was, so it goes back to its origin before
    // swinging 60 units to the right and back, 1.2 seconds each way.
    executeRect->position = executeOriginPos;
    tween_field(*executeRect, executeRect->position.x, executeOriginPos.x + 60, 1.2f)
        .ease(Ease::InOutSine)
        .loops(kForever, Loop::Yoyo);
}

void SystemPanel::stop() const {
    for (const Image* image : shyImages) kill_tweens(image->object());
    kill_tweens(*executeRect);
}

void pop_3_library::on_create() {
    for (SystemPanel* panel : {&big_fish_panel, &efficiency_panel}) {
        // The origin has to be read before show first moves the mark.
        panel->executeOriginPos = panel->executeRect->position;
    }
}

void pop_3_library::on_enable() {
    const float growth = single_power(1.2f, GameVar.LIBRARY_LV_HIGHFISH);
    // The price grows by a fifth with each level of research and loses its fraction: from a base
    // of 150, level 1 costs 180 and level 3 costs 259, cut from 259.2.
    price_highfish = truncate_to_int(growth * static_cast<float>(basePrice_highfish));
    price_bigfish_txt->set_text(fmt::format("x{}", price_bigfish));
    price_box_txt->set_text(fmt::format("x{}", price_box));
    price_highfish_txt->set_text(fmt::format("x{}", price_highfish));
    tint(*highfishBtnImg, GameVar.PEARL >= price_highfish);
    refresh_capacities();
    refresh_systems();
}

// Tweens run on while their objects are hidden.
void pop_3_library::on_disable() {
    for (const SystemPanel* panel : {&big_fish_panel, &efficiency_panel}) {
        // stop dereferences executeRect, so a panel without one is passed over.
        if (panel->executeRect) panel->stop();
    }
}

void pop_3_library::tint(Image& button, bool affordable) const {
    button.color = affordable ? canColor : cantColor;
}

void pop_3_library::refresh_capacities() {
    freezerTxt->set_text(capacity_text(GameVar.GetFreezerIncrease(), GameVar.GetFreezerCapacity()));
    factoryTxt->set_text(capacity_text(GameVar.GetFactoryIncrease(), GameVar.GetFactoryCapacity()));
    // The costs are kept in members because the upgrade methods charge these values. They depend
    // on the levels, so this must run again after each upgrade, or the next one would be charged
    // at the old cost.
    cost_freezer = GameVar.GetFreezerUpgradeCost();
    cost_cargo = GameVar.GetFactoryUpgradeCost();
    price_freezer->set_text(GameVar.GetGoldText(cost_freezer));
    price_cargo->set_text(GameVar.GetGoldText(cost_cargo));
    tint(*freezerBtnImg, GameVar.COIN >= cost_freezer);
    tint(*cargoBtnImg, GameVar.COIN >= cost_cargo);
}

void pop_3_library::refresh_systems() {
    bigfigh_rate_txt->set_text(fmt::format("{} {} ", tr("확률"), per_cent(GameVar.BIG_FISH_CHANCE)));
    boxup_rate_txt->set_text(fmt::format("{}: {}\n{}: {}", tr("+1 박스"), per_cent(GameVar.BOX_DOUBLE_CHANCE),
                                         tr("+2 박스"), per_cent(GameVar.BOX_TRIPLE_CHANCE)));
    // The flags in GameVar decide between price and running mark, so a system bought in an earlier
    // session shows as running too.
    big_fish_panel.show(GameVar.BIG_FISH_SYSTEM);
    efficiency_panel.show(GameVar.BOXUP_SYSTEM);
    tint(*big_fish_panel.costObj->get<Image>(), GameVar.JEWEL >= price_bigfish);
    tint(*efficiency_panel.costObj->get<Image>(), GameVar.JEWEL >= price_box);
}

void pop_3_library::UpgradeFreezer() {
    // The level is tested before the payment, so that at the top no coins are taken.
    if (GameVar.LV_FISH_BAG >= kTopFreezerLevel) return refuse("최고 레벨입니다!");
    if (!pay_coins(cost_freezer)) return;
    play("success");
    ++GameVar.LV_FISH_BAG;
    aUIManager->SetStorage();
    refresh_capacities();
}

void pop_3_library::UpgradeFactoryStorage() {
    if (!GameVar.FACTORY_1F_PASS) return refuse("공장 창고가 없습니다");
    if (GameVar.LV_CARGO >= kTopCargoLevel) return refuse("최고 레벨입니다!");
    if (!pay_coins(cost_cargo)) return;
    play("success");
    ++GameVar.LV_CARGO;
    // Cargo displays belong to the factory floors, so they are refreshed through factory_manager
    // and not by this tab.
    find_tagged<factory_manager>("factory_manager")->RefreshAllCargoUI();
    refresh_capacities();
}

// Opens the dialog without looking at the balance. Nothing is charged until the yes callback runs,
// and that callback does its own check.
void pop_3_library::ask(std::string_view title_key, std::string_view icon, int price, std::function<void()> yes) {
    popup->Open(tr(title_key), icon, price, tr("비용을 지불하고 가동하겠습니까?"), std::move(yes));
}

void pop_3_library::btn_library_1() {
    if (GameVar.BIG_FISH_SYSTEM) return;
    // The flag is handed on by reference, so start_system can serve both systems and set whichever
    // one was bought.
    ask("월척 연구소", rubiIcon, price_bigfish,
        [this] { start_system(GameVar.BIG_FISH_SYSTEM, price_bigfish, "월척 시스템이 가동되었습니다!"); });
}

void pop_3_library::btn_library_2() {
    if (GameVar.BOXUP_SYSTEM) return;
    ask("능률 연구소", rubiIcon, price_box,
        [this] { start_system(GameVar.BOXUP_SYSTEM, price_box, "능률 시스템이 가동되었습니다!"); });
}

void pop_3_library::btn_library_3() {
    ask("고급어 연구소", jinjuIcon, price_highfish, [this] { research(); });
}

void pop_3_library::start_system(bool& system, int price, std::string_view started_key) {
    // A shortage is refused here, after the player has agreed, and leaves both the rubies and the
    // flag untouched.
    if (GameVar.JEWEL < price) return refuse("루비가 부족합니다");
    play("success");
    toast(tr(started_key));
    GameVar.JEWEL -= price;
    aUIManager->SetJewel();
    system = true;
    // Comes after the flag is set, since the panel switches from price to running mark by reading
    // it.
    refresh_systems();
}

void pop_3_library::research() {
    if (GameVar.PEARL < price_highfish) return refuse("진주가 부족합니다");
    GameVar.PEARL -= price_highfish;
    // Raises the price of the next research as well, which on_enable works out when the tab is
    // shown again.
    ++GameVar.LIBRARY_LV_HIGHFISH;
    aUIManager->SetPearl();
    play("pearl");
    aUIManager->pop_select_library_goodfish_avil();
    aUIManager->pop_all_x_2();
}

}  // namespace pier
