// The two choices of a house floor: for the rare-fish research, and for the pearl bonus of a new signboard.
#include <fmt/format.h>

#include "buildings/house/house_manager.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "fishing/fisher_manager.h"
#include "ui/dialogs/choice_dialog.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/owed_choice.h"

namespace pier {
namespace {

constexpr std::size_t kSignboardIcon = 0, kResearchIcon = 1;
constexpr int kTopResearchLevel = 10;
constexpr std::string_view kChooseFloor = "능력을 적용할 층을 선택하세요";

// floor_index counts from 0, as FloorGoodFishLV does, while avil_adjust_floor and the effect take
// the floor counted from 1. At the top level it refuses and changes nothing.
void apply_research(int floor_index) {
    int& level = GameVar.FloorGoodFishLV.at(floor_index);
    if (level >= kTopResearchLevel) return refuse("최고 레벨입니다!");
    play("pops");
    ++level;
    const int floor = GameVar.avil_adjust_floor = floor_index + 1;
    fisher_manager::Instance->ApplyHeartToFloorWithEffect(floor, std::to_string(floor) + tr("층 고급어 확률 증가!"));
}

}  // namespace

// Gives a fraction between 0 and 0.9, starting from 0.05 for a floor without research. A bonus of
// 0.1 becomes 0.1 * 1.8 + 0.05 = 0.23.
float UIManager::GetFloorGoodFishBonusByFloor(int floor_index) {
    constexpr float kBaseChance = 0.05f;
    const int level = GameVar.FloorGoodFishLV.at(floor_index);
    if (level < 1) return kBaseChance;
    const auto& table = GameVar.FloorGoodFishBonus;
    // Level 1 reads the first table entry. Levels above the top add 0.02 each to the last entry,
    // so level 12 adds 0.04.
    const float bonus = level <= kTopResearchLevel
                            ? table[level - 1]
                            : static_cast<float>(level - kTopResearchLevel) * 0.02f + table.back();
    return clamp(bonus * 1.8f + kBaseChance, 0.0f, 0.9f);
}

void UIManager::pop_select_library_goodfish_avil() {
    std::vector<PopupOptionData> options;
    for (int i = 0; i < kFloorCount; ++i) {
        // The chance is a fraction and is shown in percent, so 0.05 is passed on as 5.
        const std::string chance = format_number(GetFloorGoodFishBonusByFloor(i) * 100, "F1");
        options.push_back(
            {icons.at(kResearchIcon),
             fmt::format("{}{} ({}/{})", i + 1, tr("층 낚시꾼"), GameVar.FloorGoodFishLV[i], kTopResearchLevel),
             fmt::format("{} <color=#FF3B3B>{}%</color> ▲", tr("고급어확률"), chance), GameVar.house_built(i + 1)});
    }
    // Noted before the dialog opens and cleared only once a floor has been picked, so the choice
    // stays owed while the dialog is open.
    note_owed_choice(OwedChoice::ResearchFloor);
    // The options are added in floor order, so the position of an option is also the floor's index
    // from 0.
    a_selectpop->Open(tr(kChooseFloor), options, [](int floor_index) {
        apply_research(floor_index);
        note_owed_choice(OwedChoice::None);
    });
}

// Levels 2 to 6 give one pearl more than the level, so level 5 gives 6; every other level gives 2.
int UIManager::get_plus_jinju_for_ganpan() {
    const int level = GameVar.GANPAN_LV;
    return level >= 2 && level <= 6 ? level + 1 : 2;
}

void UIManager::pop_select_ganpan_avil() {
    const int bonus = get_plus_jinju_for_ganpan();
    std::vector<PopupOptionData> options;
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        options.push_back({icons.at(kSignboardIcon), std::to_string(floor) + tr("층 낚시꾼에게 선물"),
                           fmt::format("{} +{}", tr("진주획득량"), bonus), GameVar.house_built(floor)});
    }
    note_owed_choice(OwedChoice::SignboardFloor);
    // The bonus is captured by value, so the floor gets the amount its option showed even if the
    // signboard's level changes meanwhile.
    a_selectpop->Open(tr(kChooseFloor), options, [this, bonus](int floor_index) {
        play("pang");
        // Added to what the floor already has, so the bonuses of several signboards pile up.
        GameVar.FloorPearlBonus.at(floor_index) += bonus;
        note_owed_choice(OwedChoice::None);
        ahouse_manager->set_ganpan();
        // The signboard's show reads this at its end.
        GameVar.avil_adjust_floor = floor_index + 1;
    });
}

}  // namespace pier
