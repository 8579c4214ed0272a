// The constants of the game: tuning values, balance tables and names. They are read as members of GameVar.
#pragma once

#include <array>

namespace pier {

struct GameTables {
    static constexpr float man_detail_skill_max_time = 5400;  // seconds that fill a proficiency timer
    static constexpr int TEST_PRICE = 10;                     // rubies for a delivery test
    static constexpr float BG_CHANGE_PLUS_RATE = 0.005f;      // pearl chance gained by a place move
    static constexpr int inapp_store_ads_rubi = 17;           // rubies for an advertisement

    // Pearl bonus of the whole house by the level of its first floor.
    static constexpr float GLOBAL_BONUS_LV6 = 0.2f, GLOBAL_BONUS_LV7 = 0.3f, GLOBAL_BONUS_LV8 = 0.5f;

    static constexpr int random_avil_1_lv_max = 5, random_avil_2_lv_max = 5, random_avil_3_lv_max = 5,
                         random_avil_4_lv_max = 2, random_avil_5_lv_max = 3, random_avil_6_lv_max = 5,
                         random_avil_7_lv_max = 2, random_avil_9_lv_max = 5;

    // Per cent chance of each fish tier, as [research level][tier - 1].
    static constexpr std::array<std::array<float, 9>, 11> fishProbTable{{
        {100, 0, 0, 0, 0, 0, 0, 0, 0},
        {90, 10, 0, 0, 0, 0, 0, 0, 0},
        {50, 50, 0, 0, 0, 0, 0, 0, 0},
        {50, 40, 10, 0, 0, 0, 0, 0, 0},
        {0, 50, 40, 10, 0, 0, 0, 0, 0},
        {0, 30, 30, 30, 10, 0, 0, 0, 0},
        {0, 0, 0, 40, 40, 20, 0, 0, 0},
        {0, 0, 0, 30, 30, 30, 10, 0, 0},
        {0, 0, 0, 10, 30, 30, 20, 10, 0},
        {0, 0, 0, 0, 0, 40, 30, 20, 10},
        {0, 0, 0, 0, 0, 10, 30, 30, 30},
    }};

    // Coin factor of a fish by tier - 1, for house floors 1 to 4.
    static constexpr std::array<float, 9> FishTierMultiplier_small{1, 5, 10, 20, 30, 40, 50, 70, 80};
    static constexpr std::array<float, 9> FishTierMultiplier_medium{5, 15, 30, 50, 70, 100, 150, 200, 250};
    static constexpr std::array<float, 9> FishTierMultiplier_big{30, 50, 70, 100, 150, 200, 250, 350, 500};
    static constexpr std::array<float, 9> FishTierMultiplier_cho{50, 70, 100, 150, 200, 250, 350, 500, 1000};

    // By fisher slot.
    static constexpr std::array FisherBaseMoney{10, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 30000, 100000, 500000};
    static constexpr std::array FisherBasePearl{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    // Seconds of a factory worker's gauge, by worker index.
    static constexpr std::array<float, 12> characterGageTimes_f{5, 5, 5, 7, 7, 7, 8, 8, 8, 9, 9, 9};

    // By the level of the rod, bucket, hat or ability.
    static constexpr std::array RodPearlBonus{0, 0, 1, 5, 8, 10};
    static constexpr std::array TongPearlBonus{0, 3, 8, 10, 15};
    static constexpr std::array<float, 6> HatMoneyBonus{0, 0, 0.1f, 0.2f, 0.35f, 0.5f};
    static constexpr std::array<float, 6> FreezerBonusTable{0, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f};
    static constexpr std::array<float, 6> FactoryStorageBonusTable{0, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f};
    static constexpr std::array<float, 6> FactoryPriceBonusTable{0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    static constexpr std::array<float, 6> BigFishMoneyBonusTable{0, 0.05f, 0.1f, 0.15f, 0.2f, 0.3f};

    // By research level - 1; for display only.
    static constexpr std::array FloorGoodFishBonus{0.02f, 0.04f, 0.06f, 0.08f, 0.10f,
                                                   0.12f, 0.15f, 0.18f, 0.22f, 0.30f};
    // By remodelling step: the floor's gauge speed factor, and the skill bonus shown beside it.
    static constexpr std::array remodeling_lv_adven_auto_up_per{1.05f, 1.10f, 1.15f, 1.20f};
    static constexpr std::array remodeling_lv_skill_bonus{0.05f, 0.10f, 0.15f, 0.30f};

    // Korean text keys, by fisher slot, rod level, bucket level and boss index.
    static constexpr std::array name{"달구이",   "켈포",       "투자자",         "알바녀",   "겁쟁이", "할아버지",
                                     "분노조절", "동네나쁜형", "동네나쁜형의형", "깡통로봇", "ai로봇", "켈포봇"};
    static constexpr std::array rod_name{"", "막대기", "견고한 나무", "카본", "티타늄", "골든 타이탄"};
    static constexpr std::array tong_name{"", "소형", "중형", "대형", "보냉"};
    static constexpr std::array bossNames{
        "심연포식자 아쿠라",   "암흑등불 모르가", "심해창 레비온", "심연의왕 그라비스",
        "심해지배자 네크로핀", "스파인 리바이어", "메가샤크",      "크라켄"};

    // Element k is the unit of 10000 to the power of k.
    static constexpr std::array GoldUnitArr{"", "만", "억", "조", "경", "해", "자", "양", "가", "구", "간"};
    static constexpr std::array GoldUnitArr_EX{"", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    static constexpr std::array GoldUnitArr_EX_1{"", "A ", "B ", "C ", "D ", "E ", "F ", "G ", "H ", "I ", "J "};
    static constexpr std::array GoldUnitArr_SUCHI{"", "a ", "b ", "c ", "d ", "e ", "f ", "g ", "h ", "i ", "j "};
};

}  // namespace pier
