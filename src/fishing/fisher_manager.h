// The twelve fishers: their gauges, their catches, their figures' comings and goings, and the boss fight.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/big_int.h"
#include "fishing/fisher_data.h"

namespace pier {

class MoneyPopup;
class UIManager;
class fishing_line_manager;
class house_manager;

// A slot counts from 0, three to a floor; slot 0 is the main character and always fishes.
class fisher_manager : public Component {
public:
    static inline Handle<fisher_manager> Instance;

    std::array<FisherData, 12> fishers;
    bool isBossMode = false;  // freezes every gauge

    Handle<UIManager> aUIManager;
    Handle<house_manager> ahouse_manager;
    Handle<fishing_line_manager> afishing_line_manager;

    // ---- Slots and gauges (fisher_gauges.cpp) ----

    // Gauge seconds gained in a second, and the bonus that remodelling shows beside it.
    float floor1Speed = 1, floor2Speed = 1, floor3Speed = 1, floor4Speed = 1;
    float floor1SkillBonus = 0, floor2SkillBonus = 0, floor3SkillBonus = 0, floor4SkillBonus = 0;
    // The same by floor, from 1.
    float& floor_speed(int floor);

    float soundDelay = 0.15f;  // the least time between two catch sounds

    void set_data();
    void set_char_orizin();
    void set_bobber();
    bool IsFisherActive(int slot) const;
    float GetFloorSpeed(int slot) const;
    static int GetFloorIndex(int slot);  // from 0
    // Starts the gauge of a friend who has just arrived.
    void ActivateFisher(int slot);
    void UpdateFisherPearlChance(int slot, float chance);
    void OnCharacterTouched(int slot);
    void IncreaseGage(FisherData& fisher, float seconds);
    // Draws the gauge; half full it brings the bite, and full the catch.
    void UpdateGageUI(FisherData& fisher);

    // ---- The catch (fisher_catch.cpp) ----

    FishLevelGroup level1Fish, level2Fish, level3Fish, level4Fish;
    FishLevelGroup& floor_fish(int floor);
    Handle<Object> storageIcon;  // on the screen canvas
    Template pearlPrefab;
    std::string landingSprite;

    void ShowFish(FisherData& fisher);
    static int GetTierByResearchLevel(int level);
    static const Template& GetFishByTier(const FishLevelGroup& group, int tier);
    static int GetFishTier(const FishLevelGroup& group, const Template& prefab);
    Object& GetFishFromPool(const Template& prefab, Vec2 position);
    void ReturnFish(Object& fish, const Template& prefab);
    // That many catches in a row never pass without a pearl.
    static int GetPityCount(float chance);
    void SpawnPearl(float x, float y, int slot);
    void UpdateDogamData(int floor, const Template& prefab);
    void ShowBigFishBubble(FisherData& fisher);
    // The coins of one average catch of every fisher who fishes.
    BigInt GetAllFisherExpectedMoney() const;

    // ---- Money popups and hearts (fisher_popups.cpp) ----

    Template moneyPopupPrefab;
    Template heartPrefab;

    MoneyPopup& ShowMoney(Object& parent, const BigInt& amount);
    MoneyPopup& GetPopup(Object& parent);
    void ReturnPopup(MoneyPopup* popup);
    // Floor 0 is the whole house. The message is in the current language already.
    void ApplyHeartToFloorWithEffect(int floor, std::string message);

    // ---- Placing the figures ----

    Handle<Object> mayer;  // the mayor's figure, whom the index 100 names

    void set_select_char(int index);
    void set_mayer_init();
    void set_fisher_pos(int index, std::string_view ani_sort);
    void set_fisher_move_to_fihing_pos(int index, std::string_view where_pos);
    void set_friend_fishing_start(int index);
    void PlayFisherAnimation(int index, std::string_view ani_sort, bool value);

    // ---- The boss fight (boss_fight.cpp) ----

    Handle<Object> bossTargetPoint;
    Handle<Object> bossInWater;  // shown until the boss is caught or gone
    Handle<Object> camRoot;
    Handle<Object> readyUI, goUI, screenDim;  // each fades by its own alpha
    Handle<Image> flashImage;
    Handle<Text> boss_timer_txt;
    Handle<Object> boss_pan_obj;
    std::vector<Template> boss_pref;
    static constexpr float bossTimeLimit = 10;
    float currentBossTime = 0;

    void start_boss_mode();
    void success_boss();
    // By the rope or by the clock.
    void lose_boss();
    void end_boss_mode();
    void SpawnBossFish();
    void StartBossTimer();
    void UpdateBossTimer();
    void cancel_boss_timer();
    void ShakeCamera(float duration, float strength);
    void StartContinuousShake();
    void ResetTimeScale();
    void ClearSunbakShips();

private:
    void on_create() override;

    int slot_of(const FisherData& fisher) const { return static_cast<int>(&fisher - fishers.data()); }
    void start_fishing(int slot);
    void bite(FisherData& fisher);
    void land_catch(FisherData& fisher);
    Routine GageUpRoutine(FisherData* fisher);
    Routine SparkleEffectRoutine(FisherData* fisher);

    void throw_fish(const Template& prefab, Vec2 from);
    bool roll_pearl(FisherData& fisher);
    Routine HideBubble(Handle<Object> bubble);

    Routine ApplyHeartRoutine(int floor, std::string message);

    std::vector<FisherData*> active_fishers();
    Routine BossStartRoutine();
    Routine ShowBossReadyGo();

    double lastSoundTime = 0;
    std::map<std::string, std::deque<Handle<Object>>> fishPools;  // by the name of the kind's template
    std::deque<Handle<MoneyPopup>> pool;
};

}  // namespace pier
