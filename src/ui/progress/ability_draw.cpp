// The draw of three ability cards that rewards each new facility, and what a picked card does.
#include <fmt/format.h>

#include "buildings/factory/factory_manager.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/stage.h"
#include "fishing/fisher_manager.h"
#include "ui/dialogs/choice_dialog.h"
#include "ui/hud/ui_manager.h"
#include "ui/progress/abilities.h"

namespace pier {
namespace {

using enum AbilityType;

constexpr int kCardsInADraw = 3;
constexpr int kRefreshPrice = 0;  // rubies
// The first two sprites belong to the floor picks, so the nine cards use entries 2 to 10 of
// `icons`.
constexpr std::size_t kFirstCardIcon = 2;

PopupOptionData option_for(const AbilityData& card) {
    std::string title = tr(ability_name_key(card.type));
    // Picks of random_avil_8 are not counted by ApplyAbility, so its title shows no level.
    if (card.type != random_avil_8) {
        title += fmt::format(" ({}/{})", GameVar.ability_level(card.type), GameVar.ability_max_level(card.type));
    }
    const std::string_view obstacle = ability_obstacle(card.type);
    // The last field says whether the option can be picked. A blocked card stays in the draw and
    // shows its obstacle in place of the offer.
    return {card.icon, title, obstacle.empty() ? ability_offer_text(card.type) : tr(obstacle), obstacle.empty()};
}

// Tested at the moment of the pick, apart from the option's own state. A card that fails here is
// logged and changes no value.
bool can_apply(AbilityType type) {
    if (type == random_avil_3 && !GameVar.FACTORY_1F_PASS) return false;
    if (type == random_avil_6 && !GameVar.BIG_FISH_SYSTEM) return false;
    return GameVar.ability_level(type) < GameVar.ability_max_level(type);
}

void announce(const std::string& message) {
    play("success");
    toast(message);
}

void announce_capacity(AbilityType type, float share) {
    announce(fmt::format("{} +{}% {}", tr(ability_name_key(type)), format_number(share * 100), tr("증가")));
}

void cheer_every_fisher(std::string_view key) {
    fisher_manager::Instance->ApplyHeartToFloorWithEffect(0, tr(key));
}

}  // namespace

// Appends to abilityPool without clearing it, so it must run once per hub; a second run would put
// each card in the pool twice.
void UIManager::InitAbilityPool() {
    struct Card {
        const char* desc;
        float value = 0;
    };
    // Rows follow the order of AbilityType, since the loop casts the index to the type.
    // ApplyAbility reads `value` for random_avil_8, where 10 means 10 per cent.
    static constexpr Card kCards[kAbilityTypeCount] = {
        {"증가 10%"}, {"증가 10%"},   {"인상 10%"}, {"단축 1분"},  {"단축 1분"},
        {"증가 10%"}, {"증가 1%", 1}, {"증가", 10}, {"증가+1", 1},
    };
    // The texts stay keys, since they are saved with a facility and must follow a later change of language.
    for (std::size_t i = 0; i < std::size(kCards); ++i) {
        AbilityData& card = abilityPool.emplace_back();
        card.type = static_cast<AbilityType>(i);
        card.icon = icons.at(kFirstCardIcon + i);
        card.title = ability_name_key(card.type);
        card.desc = kCards[i].desc;
        card.value = kCards[i].value;
    }
}

std::vector<AbilityData> UIManager::GetRandomAbilities(int count) const {
    std::vector<AbilityData> cards = abilityPool;
    const int size = static_cast<int>(cards.size());
    // Shuffles a copy by swapping each place with a random one from itself onward, so the pool
    // keeps its order and no card is drawn twice. The upper bound has to be exclusive, as
    // cards[size] does not exist. Locks are not considered, so a drawn card may turn out to be
    // blocked.
    for (int i = 0; i < size; ++i) std::swap(cards[i], cards[random_int(i, size)]);
    // Asking for more cards than there are returns them all, and a negative count returns none.
    cards.resize(clamp(count, 0, size));
    return cards;
}

void UIManager::pop_select_sisul_avil() {
    currentAbilities = GetRandomAbilities(kCardsInADraw);
    std::vector<PopupOptionData> options;
    for (AbilityData& card : currentAbilities) {
        // Options are added in the order of currentAbilities, because the callback uses the picked
        // position as an index into it.
        options.push_back(option_for(card));
        card.runtimeTitle = card.title;
        card.runtimeDesc = card.desc;
    }
    a_selectpop->Open(tr("적용할 능력을 선택하세요"), options, [this](int index) {
        const AbilityData card = CloneAbility(currentAbilities.at(index));
        // Runs when the player picks and not when the dialog opens, so selected_index_sisul must
        // still point to the facility being rewarded.
        GameVar.SISUL_SELECTED_ABILITY.at(GameVar.selected_index_sisul) = card;
        ApplyAbility(card);
        play("pang");
        Set_hadan_btn_ground(true);
    });
}

void UIManager::OnClickRefresh() {
    // At a price of 0, any balance from 0 up passes and the subtraction changes nothing.
    if (GameVar.JEWEL < kRefreshPrice) return refuse("루비가 부족합니다");
    play("change");
    GameVar.JEWEL -= kRefreshPrice;
    SetJewel();
    pop_select_sisul_avil();
}

void UIManager::ApplyAbility(const AbilityData& card) {
    if (!can_apply(card.type)) return log_info(ability_sprite(card.type) + " is locked or at its top level");
    // ability_level returns a reference, so this raises the saved level and yields the new one for
    // the cases below. random_avil_8 has no level to raise; its effect adds up in GlobalMoneyBonus
    // instead.
    const int level = card.type == random_avil_8 ? 0 : ++GameVar.ability_level(card.type);
    switch (card.type) {
        // The table is indexed with the new level, so the message names the total bonus and not
        // the step. The storage counter is then redrawn with the new capacity.
        case random_avil_1: announce_capacity(card.type, GameVar.FreezerBonusTable[level]); return SetStorage();
        case random_avil_2:
            announce_capacity(card.type, GameVar.FactoryStorageBonusTable[level]);
            return find_tagged<factory_manager>("factory_manager")->RefreshAllCargoUI();
        // For this card and the three after it, raising the level above is the whole change made
        // here; the rest is the announcement.
        case random_avil_3: return announce(tr("거래처선박 납품단가 상승!"));
        case random_avil_4: return announce(tr("거래처선박 출현 시간 단축!"));
        case random_avil_5: return announce(tr("보물선 출현 시간 단축!"));
        case random_avil_6: return cheer_every_fisher("월척 버는돈 증가!");
        case random_avil_7:
            // Each level adds its own number of hundredths to what is there: levels 1, 2 and 3
            // together add 0.06.
            GameVar.BIG_FISH_CHANCE += static_cast<float>(level) * 0.01f;
            return cheer_every_fisher("전체 낚시꾼 월척 확률 증가!");
        case random_avil_8:
            GameVar.GlobalMoneyBonus += card.value * 0.01f;
            return cheer_every_fisher("전체 낚시꾼 돈버는 양 증가!");
        case random_avil_9:
            // The new level is added to each floor's bonus, so levels 1 and 2 together add 3 per
            // floor.
            for (int& bonus : GameVar.FloorPearlBonus) bonus += level;
            return cheer_every_fisher("전체 낚시꾼 진주 획득 능력 부여!");
    }
}

}  // namespace pier
