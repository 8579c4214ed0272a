// What unlocks each ability card, and its wording.
#include "ui/progress/abilities.h"

#include <fmt/format.h>

#include "core/game_var.h"
#include "core/numbers.h"
#include "core/text/localization.h"

namespace pier {
namespace {

// One row per ability. A null `shares` means the amount comes from the switches below and not from
// a table; a null `needs` means that no flag holds the card back.
struct Kind {
    std::string_view name_key;
    std::string_view word_key;
    // For the abilities whose level picks a share from a table.
    const std::array<float, 6>* shares = nullptr;
    bool GameState::*needs = nullptr;
    std::string_view needs_key = {};
};

constexpr std::string_view kNeedsClient = "공장 1층 거래처 해금 필요";
constexpr std::string_view kNeedsBigFish = "월척 시스템 미해금";

// Rows must follow the order of AbilityType, because kind_of uses the enum value as the index. A
// row out of place would give a card another ability's name, lock and amounts.
constexpr Kind kKinds[kAbilityTypeCount] = {
    {"냉동고 보관함 용량", "증가", &GameTables::FreezerBonusTable},
    {"공장 창고 용량", "증가", &GameTables::FactoryStorageBonusTable, &GameState::FACTORY_1F_PASS, kNeedsClient},
    {"거래처선박 납품단가", "인상", &GameTables::FactoryPriceBonusTable, &GameState::FACTORY_1F_PASS, kNeedsClient},
    {"거래처선박 출현시간", "단축", nullptr, &GameState::FACTORY_1F_PASS, kNeedsClient},
    {"보물선 출현시간", "단축"},
    {"월척 버는돈", "증가", &GameTables::BigFishMoneyBonusTable, &GameState::BIG_FISH_SYSTEM, kNeedsBigFish},
    {"월척 확률", "증가", nullptr, &GameState::BIG_FISH_SYSTEM, kNeedsBigFish},
    {"전체 낚시꾼 버는돈", "증가"},
    {"전체 낚시꾼 진주획득량", "증가"},
};

constexpr int kShipSecondsPerLevel = 10;

const Kind& kind_of(AbilityType type) {
    return kKinds[static_cast<int>(type)];
}

// Expects per cent and not a share, so callers multiply by 100 first: 0.125 becomes 12.5 and reads
// "+12.5%".
std::string plus_per_cent(float per_cent) {
    return "+" + format_number(per_cent, "0.#") + "%";
}

std::string minus_seconds(float seconds) {
    return "-" + format_number(seconds) + tr("초");
}

// `level` is the level that the pick would reach. The tables have six entries, so at() throws for
// anything outside 0 to 5.
std::string offered_amount(AbilityType type, int level) {
    if (const auto* shares = kind_of(type).shares) return plus_per_cent(shares->at(level) * 100);
    switch (type) {
        // The cut is named as a running total: level 3 reads as 30 seconds.
        case AbilityType::random_avil_4: return minus_seconds(static_cast<float>(level * kShipSecondsPerLevel));
        case AbilityType::random_avil_5: return minus_seconds(GameVar.BomulReducePerLevel);
        case AbilityType::random_avil_7: return "+1%";
        case AbilityType::random_avil_8: return "10%";
        // Reached by random_avil_9, whose offer is the plain level: "+2" at level 2.
        default: return fmt::format("+{}", level);
    }
}

// An offer may name the total that its level reaches; this is the share of that one card.
std::string added_amount(const AbilityData& card, int level) {
    if (const auto* shares = kind_of(card.type).shares) {
        // The tables hold totals, so one card's part is the step between neighbours: 0.10 at level
        // 1 and 0.15 at level 2 give "+5%". The level must be at least 1, which stored_description
        // checks.
        return plus_per_cent((shares->at(level) - shares->at(level - 1)) * 100);
    }
    switch (card.type) {
        case AbilityType::random_avil_4: return minus_seconds(kShipSecondsPerLevel);
        // Matches ApplyAbility, which adds as many hundredths as the new level: level 3 added 3
        // per cent.
        case AbilityType::random_avil_7: return plus_per_cent(static_cast<float>(level));
        case AbilityType::random_avil_8: return plus_per_cent(card.value);
        default: return offered_amount(card.type, level);
    }
}

std::string stored_title(const AbilityData& card) {
    std::string title = card.runtimeTitle.empty() ? card.title : card.runtimeTitle;
    // The text keys carry no bracket, so a suffix such as " (1/5)" and the spaces around the name
    // must go before the lookup. If nothing but spaces is left, find_last_not_of returns npos,
    // npos + 1 wraps to 0, and the title becomes empty.
    if (const std::size_t bracket = title.find('('); bracket != std::string::npos) {
        title.erase(bracket);
        title.erase(title.find_last_not_of(' ') + 1);
        title.erase(0, title.find_first_not_of(' '));
    }
    return tr(title);
}

std::string stored_description(const AbilityData& card, int level) {
    const std::string& desc = card.runtimeDesc.empty() ? card.desc : card.runtimeDesc;
    // Only the first matching word of the saved description is kept; its amount is replaced by one
    // computed from the level. With level 0 or one above the maximum, the word stands alone. A
    // description with none of the words is translated whole.
    for (const std::string_view word : {"증가", "단축", "인상"}) {
        if (desc.find(word) == std::string::npos) continue;
        const bool was_applied = level >= 1 && level <= GameVar.ability_max_level(card.type);
        return was_applied ? tr(word) + " " + added_amount(card, level) : tr(word);
    }
    return tr(desc);
}

}  // namespace

std::string_view ability_name_key(AbilityType type) {
    return kind_of(type).name_key;
}

std::string ability_sprite(AbilityType type) {
    return fmt::format("random_avil_{}", static_cast<int>(type) + 1);
}

std::string_view ability_obstacle(AbilityType type) {
    const Kind& kind = kind_of(type);
    // A missing unlock is reported before the level is looked at, so a locked card never reads as
    // being at its top level.
    if (kind.needs && !(GameVar.*kind.needs)) return kind.needs_key;
    return GameVar.ability_level(type) < GameVar.ability_max_level(type) ? "" : "최대 레벨";
}

// Call this only when ability_obstacle is empty. At the top level, the extra 1 could lead past the
// end of the share table.
std::string ability_offer_text(AbilityType type) {
    return tr(kind_of(type).word_key) + " " + offered_amount(type, GameVar.ability_level(type) + 1);
}

std::string stored_card_text(const AbilityData& card, int level) {
    return stored_title(card) + "\n" + stored_description(card, level);
}

}  // namespace pier
