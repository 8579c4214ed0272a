// Sea events, offline earnings, daily rubies, the store and advertisements.
#include "core/text/text_tables.h"

namespace pier {

std::span<const TextRow> bonus_texts() {
    static constexpr TextRow kRows[] = {
        {"하루에 한번 초기화됩니다", "Resets once a day", " 1日1回リセットされます"},
        {"진주가 떨어지면 자동으로 <color=red>100%</color>의 양으로 획득합니다", "Fallen pearls are collected automatically at <color=red>100%</color> of their worth", "落ちた真珠を自動で<color=red>100%</color>獲得します"},
        {"모든 낚시꾼이 돈을 <color=red>3배로</color> 번다", "All fishermen earn <color=red>3x</color> money", "すべての釣り人の収益が<color=red>3倍</color>になる"},
    };
    return kRows;
}

}  // namespace pier
