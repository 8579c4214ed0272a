// The fishing house and the construction window.
#include "core/text/text_tables.h"

namespace pier {

// Numbered rows are complete texts for each floor, not patterns that get a number filled in, so a
// further floor would need new rows in all three languages.
std::span<const TextRow> house_texts() {
    // The row 층 진주 획득 능력 부여! is the exception and starts with the floor unit, so that a number can
    // stand before it: 2 and the English text read "2F now earns more pearls!". The "Build floor"
    // refusals stop at 3 because the fourth floor has none above it that could ask for it. The
    // factory refusals for clients cover floors 1 to 3, and those for the house cover 2 to 4.
    // House and Factory before a floor number repeat the short names of 낚시터건물 and 공장건물, so change
    // them together to keep the windows consistent.
    static constexpr TextRow kRows[] = {
        {"잠깐!!", "Hold on!!", "ちょっと待った!!"},
        {"낚시터건물", "House", "釣り場"},
        {"공장건물", "Factory", "工場"},
        {"연구소", "Lab", "研究所"},
        {"장소", "Place", "場所"},
        {"공사비 납부", "Pay Fee", "工事費を払う"},
        {"건설하기", "Build", "建設"},
        {"리모델링", "Remodel", "リフォーム"},
        {"작업대 추가", "Add Table", "作業台を追加"},
        {"작업대마다 직원 1명", "One worker per table", "作業台1台につき1人"},
        {"낚시속도", "Fishing speed", "釣り速度"},
        {"최대", "MAX", "最大"},
        {"적용되었습니다!", "Applied!", "適用されました！"},
        {"바닥공사 완료", "New flooring laid!", "床の工事完了！"},
        {"난간공사 완료", "Railing fitted!", "手すりの工事完了！"},
        {"인테리어공사 완료", "Interior finished!", "内装工事完了！"},
        {"지붕공사 완료", "New roof raised!", "屋根の工事完了！"},
        {"층 진주 획득 능력 부여!", "F now earns more pearls!", "階の真珠獲得量アップ！"},
        {"건물 전체 리모델링", "Remodel the Whole House", "建物まるごとリフォーム"},
        {"얼음궁전", "Ice Palace", "氷の宮殿"},
        {"방어요새", "Fortress", "防衛要塞"},
        {"매카닉룸", "Machine Room", "メカニックルーム"},
        {"전체 낚시꾼 진주획득량", "Pearl gain of all fishers", "釣り人全員の真珠獲得量"},
        {"모든 리모델링을 마쳤습니다!", "Every remodel is complete!", "すべてのリフォームが完了しました！"},
        {"소형 물고기 잡기 미션을 먼저 끝내세요", "Finish the small fish mission first",
         "先に小型の魚を釣るミッションを終えてください"},
        {"1층 낚시터", "House 1F", "釣り場1階"},
        {"2층 낚시터", "House 2F", "釣り場2階"},
        {"3층 낚시터", "House 3F", "釣り場3階"},
        {"4층 낚시터", "House 4F", "釣り場4階"},
        {"1층 공장", "Factory 1F", "工場1階"},
        {"2층 공장", "Factory 2F", "工場2階"},
        {"3층 공장", "Factory 3F", "工場3階"},
        {"4층 공장", "Factory 4F", "工場4階"},
        {"1층을 먼저 건축하세요", "Build floor 1 first", "先に1階を建ててください"},
        {"2층을 먼저 건축하세요", "Build floor 2 first", "先に2階を建ててください"},
        {"3층을 먼저 건축하세요", "Build floor 3 first", "先に3階を建ててください"},
        {"1층 공장 거래처를 확보해야 건설할 수 있습니다", "Win a client for Factory 1F first",
         "工場1階の取引先を確保すると建設できます"},
        {"2층 공장 거래처를 확보해야 건설할 수 있습니다", "Win a client for Factory 2F first",
         "工場2階の取引先を確保すると建設できます"},
        {"3층 공장 거래처를 확보해야 건설할 수 있습니다", "Win a client for Factory 3F first",
         "工場3階の取引先を確保すると建設できます"},
        {"2층 낚시터건물을 지어야 건설할 수 있습니다", "Build House 2F first", "釣り場の2階を建てると建設できます"},
        {"3층 낚시터건물을 지어야 건설할 수 있습니다", "Build House 3F first", "釣り場の3階を建てると建設できます"},
        {"4층 낚시터건물을 지어야 건설할 수 있습니다", "Build House 4F first", "釣り場の4階を建てると建設できます"},
    };
    return kRows;
}

}  // namespace pier
