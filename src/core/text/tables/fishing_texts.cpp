// The catch, the freezer and the encyclopedia.
#include "core/text/text_tables.h"

namespace pier {

// The key is compared character by character, so spaces and line breaks count: 소형 물고기 with a space
// is a key here, while the on and off messages write 소형물고기 without one.
std::span<const TextRow> fishing_texts() {
    // The floor labels and the factory refusals have their line break inside the Korean key, so a
    // caller must pass it as well; the same words with a space instead would miss. Floors and
    // sizes go together as 1 small, 2 medium, 3 large and 4 giant. Each size has one whole message
    // for on and one for off, which spares the caller from joining words whose order differs by
    // language. A new fish needs its name here, or it appears in Korean in every language.
    static constexpr TextRow kRows[] = {
        {"냉동고", "Freezer", "冷凍庫"},
        {"소형 물고기", "Small fish", "小型魚"},
        {"중형 물고기", "Medium fish", "中型魚"},
        {"대형 물고기", "Large fish", "大型魚"},
        {"초대형 물고기", "Giant fish", "巨大魚"},
        {"포장 담당", "Packers", "梱包担当"},
        {"보관하기", "Keep", "保管する"},
        {"공장 1층이\n필요해요", "Needs\nFactory 1F", "工場1階が\n必要です"},
        {"공장 2층이\n필요해요", "Needs\nFactory 2F", "工場2階が\n必要です"},
        {"공장 3층이\n필요해요", "Needs\nFactory 3F", "工場3階が\n必要です"},
        {"공장 4층이\n필요해요", "Needs\nFactory 4F", "工場4階が\n必要です"},
        {"보관한 물고기는 공장 직원이 꺼내서 포장해요.", "The factory staff take fish from here and pack them.",
         "保管した魚は工場の作業員が取り出して梱包します。"},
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
        {"모든 물고기", "All Fish", "すべての魚"},
        {"1층\n소형어", "1F\nSmall", "1階\n小型魚"},
        {"2층\n중형어", "2F\nMedium", "2階\n中型魚"},
        {"3층\n대형어", "3F\nLarge", "3階\n大型魚"},
        {"4층\n초대형어", "4F\nGiant", "4階\n巨大魚"},
        {"깃대돔", "Moorish Idol", "ツノダシ"},
        {"쏠배감펭", "Lionfish", "ミノカサゴ"},
        {"무지개 베타", "Rainbow Betta", "レインボーベタ"},
        {"무지개 비늘돔", "Rainbow Parrotfish", "ニジブダイ"},
        {"수정 해파리", "Crystal Jellyfish", "クリスタルクラゲ"},
        {"황금 앵무조개", "Golden Nautilus", "黄金オウムガイ"},
        {"만새기", "Mahi-Mahi", "シイラ"},
        {"붉평치", "Opah", "アカマンボウ"},
        {"돛새치", "Royal Sailfish", "バショウカジキ"},
        {"산갈치", "Oarfish", "リュウグウノツカイ"},
        {"오로라 일각고래", "Aurora Narwhal", "オーロライッカク"},
        {"황금 고래", "Golden Whale", "黄金クジラ"},
    };
    return kRows;
}

}  // namespace pier
