// Rods, buckets, signboards and the tool warehouse.
#include "core/text/text_tables.h"

namespace pier {

// A key that begins like another is still separate: 사용중 gives Equipped, while 사용중인 도구 gives
// Equipped Tools.
std::span<const TextRow> gear_texts() {
    // The hint about owned tools quotes the name of another button. Its 'Staff' and 『作業員』 repeat
    // the translations of 인력 in hud_texts, so renaming that row means changing this sentence too.
    // Sizes and materials are single words without a noun, as in Small or Carbon. 간판 교체 is simply
    // Upgrade in English, so the English text cannot serve to tell rows apart; the Korean key
    // does.
    static constexpr TextRow kRows[] = {
        {"달구이 프린트천", "Mr.Dalgu Print Banner", "Mr.Dalgu プリント幕"},
        {"고급현수막", "Premium Banner", "高級横断幕"},
        {"삼나무 간판", "Cedar Signboard", "杉の看板"},
        {"고급 강철판", "Premium Steel Sign", "高級鋼板"},
        {"메카닉 전광판", "Mechanical Display Board", "メカニック電光掲示板"},
        {"사용중인 도구", "Equipped Tools", "使用中の道具"},
        {"사용중", "Equipped", "装備中"},
        {"보유한 도구는 '인력' 상세정보창에서 장착할수 있습니다",
         "Owned tools can be equipped in the 'Staff' details popup",
         "所持している道具は『作業員』詳細情報ウィンドウで装備できます"},
        {"반납 완료", "Return Complete", "返却完了"},
        {"막대기", "Stick", "棒竿"},
        {"견고한 나무", "Sturdy Wood", "頑丈な木製"},
        {"카본", "Carbon", "カーボン"},
        {"티타늄", "Titanium", "チタン"},
        {"골든 타이탄", "Golden Titan", "ゴールデンタイタン"},
        {"소형", "Small", "小型"},
        {"중형", "Medium", "中型"},
        {"대형", "Large", "大型"},
        {"보냉", "Cooler", "保冷"},
        {"간판", "Signboard", "看板"},
        {"낚싯대", "Rods", "釣り竿"},
        {"낚시통", "Buckets", "魚かご"},
        {"도구 창고", "Warehouse", "道具倉庫"},
        {"보관중인 도구", "Tools in Stock", "保管中の道具"},
        {"낚시꾼 보기", "Go to Fisher", "釣り人を見る"},
        {"모두 반납", "Return All", "すべて返却"},
        {"간판 업그레이드", "Upgrade the Signboard", "看板のアップグレード"},
        {"간판 교체", "Upgrade", "看板を交換"},
        {"선택한 층 낚시꾼의 진주획득량", "Pearl gain on a floor of your choice", "選んだ階の真珠獲得量"},
        {"차세대 반도체 기술을 접목시킨 미래 전광판", "The display of the future, built on next-generation chips",
         "次世代の半導体技術を取り入れた未来の電光掲示板"},
    };
    return kRows;
}

}  // namespace pier
