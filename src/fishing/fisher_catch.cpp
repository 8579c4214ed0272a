// One catch: the tier, the thrown fish, the pearl, the splash and the coins.
#include <algorithm>

#include "core/fx/effect_manager.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "fishing/catch_income.h"
#include "fishing/fish.h"
#include "fishing/fisher_manager.h"
#include "fishing/pearl.h"
#include "ui/hud/ui_manager.h"
#include "ui/progress/missions.h"
#include "ui/story/tutorial.h"

namespace pier {
namespace {

using Effect = Effect_manager::EffectType;
constexpr std::array kFloorSplashes{Effect::WaterSplash, Effect::WaterSplash_1, Effect::WaterSplash_2,
                                    Effect::WaterSplash_2};

// Guarantees a pearl within a number of catches, for chances from least_chance upwards.
struct Pity {
    float least_chance;
    int catches;
};
// Must stay in descending order, because GetPityCount takes the first row that fits. A chance of
// 0.12 misses 0.3, meets 0.1 and gives 12; anything under 0.01 falls through to kLongestPity.
constexpr Pity kPities[] = {{0.3f, 8}, {0.1f, 12}, {0.05f, 20}, {0.01f, 35}};
constexpr int kLongestPity = 80;

// While the tutorial counts catches there is no luck: the third brings the pearl.
bool count_towards_tutorial_pearl(TutorialManager& tutorial) {
    // The catch is counted before the question is asked, so the answer already includes it.
    tutorial.OnFishing();
    if (!tutorial.ShouldSpawnPearl()) return false;
    tutorial.NextStep();
    // With the flag down, roll_pearl sends later catches to the ordinary draw.
    tutorial.isTutorial_pearl = false;
    return true;
}

std::vector<FishData>::const_iterator find_kind(const FishLevelGroup& group, const Template& prefab) {
    return std::ranges::find_if(group.fishes, [&](const FishData& kind) { return kind.prefab.name == prefab.name; });
}

}  // namespace

// Floors count from 1. A floor outside 1 to 4 makes at() throw instead of reading past the array.
FishLevelGroup& fisher_manager::floor_fish(int floor) {
    return *std::array{&level1Fish, &level2Fish, &level3Fish, &level4Fish}.at(floor - 1);
}

void fisher_manager::ShowFish(FisherData& fisher) {
    // Comes before roll_pearl, which asks the tutorial about this same catch.
    if (!GameVar.COMPLETE_TUTO && !GameVar.FIRST_FISHING) {
        GameVar.FIRST_FISHING = true;
        TutorialManager::Instance->StartTutorial();
    }
    const int slot = slot_of(fisher);
    // Slot 7 has floor index 2 and so fishes on floor 3. The tables below are indexed by floor -
    // 1.
    const int floor = GetFloorIndex(slot) + 1;
    const FishLevelGroup& kinds = floor_fish(floor);
    const Template& caught = GetFishByTier(kinds, GetTierByResearchLevel(GameVar.FloorGoodFishLV[floor - 1]));
    if (floor == 1) MissionManager::report("mission_catch_small_1");

    const Vec2 point = fisher.spawnPoint->world_position();
    throw_fish(caught, point);
    if (roll_pearl(fisher)) SpawnPearl(point.x, point.y, slot);
    Effect_manager::Instance->PlayEffect(kFloorSplashes[floor - 1], point);
    UpdateDogamData(floor, caught);

    const bool is_big_fish = !isBossMode && GameVar.BIG_FISH_SYSTEM && random_value() < GameVar.BIG_FISH_CHANCE;
    // The tier is read back from the fish and not taken from the draw, because GetFishByTier may
    // have fallen back to another kind. The coins then match the fish that is seen. The big-fish
    // bonus is applied before the sum is shown, paid and reported, so all three agree.
    BigInt coins = catch_coins(slot, GetFishTier(kinds, caught));
    if (is_big_fish) coins = big_fish_coins(coins);
    ShowMoney(*fisher.money_point, coins);
    GameVar.COIN += coins;
    aUIManager->SetCoin();
    if (is_big_fish) ShowBigFishBubble(fisher);
    MissionManager::report("mission_coin_1", coins);
}

// Walks the running sum of the shares, which are percentages. With shares of 70, 20 and 10, a draw
// of 85 passes 70 and stops at 90, giving tier 2. Levels are held to 0 to 10, so the table needs
// eleven rows. If the shares add up to less than the draw, the result is tier 1.
int fisher_manager::GetTierByResearchLevel(int level) {
    const auto& shares = GameVar.fishProbTable[clamp(level, 0, 10)];
    const float draw = random_float(0, 100);
    float sum = 0;
    for (int tier = 1; tier <= std::ssize(shares); ++tier) {
        sum += shares[tier - 1];
        if (draw <= sum) return tier;
    }
    return 1;
}

// A tier without a kind gives the group's first fish, so a group must not be empty.
const Template& fisher_manager::GetFishByTier(const FishLevelGroup& group, int tier) {
    const auto kind = std::ranges::find(group.fishes, tier, &FishData::tier);
    return kind != group.fishes.end() ? kind->prefab : group.fishes.front().prefab;
}

int fisher_manager::GetFishTier(const FishLevelGroup& group, const Template& prefab) {
    const auto kind = find_kind(group, prefab);
    return kind != group.fishes.end() ? kind->tier : 1;
}

void fisher_manager::UpdateDogamData(int floor, const Template& prefab) {
    const FishLevelGroup& group = floor_fish(floor);
    const auto kind = find_kind(group, prefab);
    // The mark is stored by the kind's position in the group. Reordering the fishes would make
    // existing marks point at other kinds, and the list of marks must be at least as long as the
    // group.
    if (kind != group.fishes.end()) GameVar.caught(floor).at(kind - group.fishes.begin()) = true;
}

void fisher_manager::throw_fish(const Template& prefab, Vec2 from) {
    Object& thrown = GetFishFromPool(prefab, from);
    // Init clears the velocity, so it has to run before the upward throw is set. It also receives
    // the prefab, whose name decides the pool that the fish returns to.
    thrown.get<fish>()->Init(storageIcon, *this, prefab);
    thrown.get<Body>()->velocity = {0, random_float(500, 800)};
}

// Pools are kept by prefab name, and the fish that has waited longest is reused first. A new one
// is spawned only when none is idle.
Object& fisher_manager::GetFishFromPool(const Template& prefab, Vec2 position) {
    auto& idle = fishPools[prefab.name];
    if (idle.empty()) return spawn(prefab, nullptr, position);
    Object& oldest = *idle.front();
    idle.pop_front();
    // Moved while still inactive, so that it does not appear at the place where it was last put
    // away.
    oldest.set_world_position(position);
    oldest.set_active(true);
    return oldest;
}

void fisher_manager::ReturnFish(Object& fish, const Template& prefab) {
    fish.set_active(false);
    fishPools[prefab.name].emplace_back(fish);
}

int fisher_manager::GetPityCount(float chance) {
    for (const Pity& pity : kPities) {
        if (chance >= pity.least_chance) return pity.catches;
    }
    return kLongestPity;
}

bool fisher_manager::roll_pearl(FisherData& fisher) {
    if (!GameVar.COMPLETE_TUTO && TutorialManager::Instance->isTutorial_pearl) {
        return count_towards_tutorial_pearl(*TutorialManager::Instance);
    }
    const float chance = GameVar.basePearlChance[slot_of(fisher)] + GameVar.GLOBAL_PEARL_CHANCE_BONUS;
    // The running catch counts too, hence the + 1. At a chance of 0.05 the limit is 20: after 19
    // catches without a pearl, the twentieth drops one without a draw. Any drop, lucky or
    // guaranteed, starts the count again from 0.
    const bool drops = fisher.failCount + 1 >= GetPityCount(chance) || random_value() < chance;
    fisher.failCount = drops ? 0 : fisher.failCount + 1;
    return drops;
}

void fisher_manager::SpawnPearl(float x, float y, int slot) {
    play("pearl");
    Object& dropped = spawn(pearlPrefab, object().parent(), Vec2{x, y});
    pearl* pickup = dropped.get<pearl>();
    pickup->ownerIndex = slot;
    const Vec2 landing = dropped.position + Vec2{random_float(-50, 50), 0};
    // The pearl begins to float and to wait for its collector only after the hop of 0.8 seconds
    // has ended. Starting earlier would set two movements on the same object.
    tween_jump(dropped, landing, 200, 1, 0.8f).ease(Ease::OutQuad).on_complete([pickup, sprite = landingSprite] {
        pickup->StartFloating();
        pickup->object().find("img")->get<Sprite>()->set_sprite(sprite);
        pickup->AwaitCollector();
    });
}

void fisher_manager::ShowBigFishBubble(FisherData& fisher) {
    if (!fisher.bigFishBubble) return;
    fisher.bigFishBubble->set_active(true);
    start_routine(HideBubble(fisher.bigFishBubble));
}

Routine fisher_manager::HideBubble(Handle<Object> bubble) {
    co_await Seconds(2);
    // The bubble may have been destroyed during the two seconds, so the handle is tested again.
    if (bubble) bubble->set_active(false);
}

BigInt fisher_manager::GetAllFisherExpectedMoney() const {
    BigInt sum;
    for (int slot = 0; slot < kFisherCount; ++slot) {
        if (IsFisherActive(slot)) sum += expected_catch_coins(slot);
    }
    return sum;
}

}  // namespace pier
