// The catch, the freezer and the encyclopedia.
#include "core/text/text_tables.h"

namespace pier {

std::span<const TextRow> fishing_texts() {
    static constexpr TextRow kRows[] = {
        {"꽉참", "FULL", "満杯"},
        {"총 보관 어획량", "Total Stored Catch", "総保管漁獲量"},
        {"소형물고기 받음!", "Small Fish Enabled!", "小型魚 受取ON！"},
        {"소형물고기 안받음!", "Small Fish Disabled!", "小型魚 受取OFF！"},
        {"중형물고기 받음!", "Medium Fish Enabled!", "中型魚 受取ON！"},
        {"중형물고기 안받음!", "Medium Fish Disabled!", "中型魚 受取OFF！"},
        {"대형물고기 받음!", "Large Fish Enabled!", "大型魚 受取ON！"},
        {"대형물고기 안받음!", "Large Fish Disabled!", "大型魚 受取OFF！"},
        {"초대형물고기 받음!", "Gaint Fish Enabled!", "巨大魚 受取ON！"},
        {"초대형물고기 안받음!", "Gaint Fish Disabled!", "巨大魚 受取OFF！"},
    };
    return kRows;
}

}  // namespace pier
