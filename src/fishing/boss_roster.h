// The eight sea monsters, by `GameVar.boss_index`. Their names are in `GameVar.bossNames`.
#pragma once

#include <array>

namespace pier {

struct Boss {
    int metres;
    const char* description;
    // The challenge is refused with `refusal` below that completion of the buildings, in per cent.
    int least_completion = 0;
    const char* refusal = "";
};

inline constexpr int kNeverComplete = 1000;

inline constexpr std::array<Boss, 8> kBosses{{
    {5, "얕은 바다까지 올라와 모든 빛나는 생물을 먹어치움"},
    {8, "머리의 빛으로 생물을 끌어들여 가까이 오면 즉시 포식"},
    {15, "초고속 돌진으로 대형 생물까지 한 방에 관통", 30, "건축 완성도 30퍼센트이상 되어야 입장 가능합니다"},
    {18, "고래까지 공격해서 상위 포식자 체계 붕괴", 50, "건축 완성도 50퍼센트이상 되어야 입장 가능합니다"},
    {30, "주변 생물을 서서히 약화시키고 살아있는 상태로 지배"},
    {50, "바다를 지배하는 심해의 왕", 80, "건축 완성도 80퍼센트이상 되어야 입장 가능합니다"},
    {70, "전설의 상어의왕", kNeverComplete, "추가 컨텐츠 제작중입니다.."},
    {100, "전설의 바다괴물", kNeverComplete, "추가 컨텐츠 제작중입니다.."},
}};

constexpr bool is_boss(int index) {
    return index >= 0 && index < static_cast<int>(kBosses.size());
}

}  // namespace pier
