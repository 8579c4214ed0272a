// Units, refusals and other words that many windows share.
#include "core/text/text_tables.h"

namespace pier {

// gather_rows reads this topic first, so if a key also stood in another table or a dialogue, load
// would keep the row from here.
std::span<const TextRow> common_texts() {
    // Units are bare so that they can follow a number: 5 and the row of 초 read 5s in English and
    // 5秒 in Japanese. The space in " left" and " 残り" is part of the text and keeps the word apart
    // from what stands before it.
    static constexpr TextRow kRows[] = {
        {"선물 상자", "Gift Box", "プレゼント箱"},
        {"선물 열기", "Open It", "開ける"},
        {"초", "s", "秒"},
        {"배", "x", "倍"},
        {"잠김", "Locked", "未解放"},
        {"영입", "Recruit", "スカウト"},
        {"레벨업", "LvUP", "LvUP"},
        {"진주가 부족합니다", "Not Enough Pearls", "真珠が不足しています"},
        {"튜토리얼을 먼저 끝내세요", "Please finish the tutorial first", "先にチュートリアルを完了してください"},
        {"진주획득량", "Pearl Gain", "真珠獲得量"},
        {"분", "m", "分"},
        {"이미 최고 단계입니다", "Already at Max Level", "すでに最高段階です"},
        {"이미 완료되었습니다", "Already completed", "すでに完了しています"},
        {"완료", "Complete", "完了"},
        {"루비가 부족합니다", "Not Enough Rubies", "ルビーが不足しています"},
        {"돈이 부족합니다", "Not Enough Money", "お金が不足しています"},
        {"보유", "Owned", "所持"},
        {"층", "F", "階"},
        {"개", "", "個"},
        {"남음", " left", " 残り"},
        {"루비", "Ruby", "ルビー"},
        {"진주", "Pearl", "真珠"},
        {"확인", "OK", "OK"},
        {"아직 이용할수 없습니다", "Not available yet", "まだ利用できません"},
        {"최고 레벨입니다!", "Already at the top level!", "最高レベルです！"},
        {"광고보기", "Watch Ad", "広告を見る"},
        {"증가", "Increase", "上昇"},
    };
    return kRows;
}

}  // namespace pier
