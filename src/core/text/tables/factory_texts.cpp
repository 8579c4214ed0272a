// The factory, its staff, its clients and their ships.
#include "core/text/text_tables.h"

namespace pier {

// These rows fill the fourth column because the Korean key is one line while the shown text breaks
// after 공장. LoadKorean puts it in place of the key; English and Japanese do not read it.
std::span<const TextRow> factory_texts() {
    static constexpr TextRow kRows[] = {
        {"소형어 공장 거래처 찾기", "Find Client\n(Small Fish factory)", "取引先探し\n(小型魚工場)", "소형어 공장\n거래처 찾기"},
        {"중형어 공장 거래처 찾기", "Find Client\n(Medium Fish factory)", "取引先探し\n(中型魚工場)", "중형어 공장\n거래처 찾기"},
        {"대형어 공장 거래처 찾기", "Find Client\n(Large Fish factory)", "取引先探し\n(大型魚工場)", "대형어 공장\n거래처 찾기"},
        {"초대형어 공장 거래처 찾기", "Find Client\n(Gaint Fish factory)", "取引先探し\n(巨大魚工場)", "초대형어 공장\n거래처 찾기"},
    };
    return kRows;
}

}  // namespace pier
