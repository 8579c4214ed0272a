// The display, the bottom bar, the settings and the generic dialogs.
#include "core/text/text_tables.h"

namespace pier {

std::span<const TextRow> hud_texts() {
    static constexpr TextRow kRows[] = {
        {"완성도", "Completion", "完成度"},
        {"인력", "Staff", "作業員"},
        {"도구", "Tools", "道具"},
        {"건물", "Buildings", "建物"},
        {"시설물", "Facilities", "施設"},
        {"상점", "Store", "ショップ"},
        {"거래처", "Clients", "取引先"},
        {"심해어", "Deep Sea", "深海魚"},
    };
    return kRows;
}

}  // namespace pier
