// The tutorial, the goal banner, the small missions and the achievements.
#include "core/text/text_tables.h"

namespace pier {

// Goals and missions are fixed sentences, so their numbers do not follow the rules of the game. If
// a mission asks for another amount, its key, both translations and the place that passes the key
// must change together.
std::span<const TextRow> story_texts() {
    // The key writes 100000원 without separators, while English and Japanese show 100,000; a caller
    // that formats the number before the lookup would miss the row. The two hunts for 2 deep-sea
    // creatures are separate goals, one for 심해어 and one for 심해 괴물, so they must not be merged.
    // Floors 1 to 4 again pair with small, medium, large and giant fish. 김달구 appears only in the
    // achievement's key, as both translations call him Mr.Dalgu.
    static constexpr TextRow kRows[] = {
        {"영입 완료", "Recruited!", "スカウト完了"},
        {"허가 완료", "Permit granted!", "許可が下りました"},
        {"심해어 추가!", "New deep-sea fish!", "深海魚追加！"},
        {"다음에 할게요", "Not Now", "また今度"},
        {"테스트 받기", "Take the Test", "テストを受ける"},

        // The goal banner.
        {"다음 목표", "Next Goal", "次の目標"},
        {"1층 소형물고기 공장 거래처를 확보하자!", "Win a client for the small-fish factory on floor 1!",
         "1階・小型魚工場の取引先を確保しよう！"},
        {"2층 중형물고기 공장 거래처를 확보하자!", "Win a client for the medium-fish factory on floor 2!",
         "2階・中型魚工場の取引先を確保しよう！"},
        {"3층 대형물고기 공장 거래처를 확보하자!", "Win a client for the large-fish factory on floor 3!",
         "3階・大型魚工場の取引先を確保しよう！"},
        {"4층 초대형물고기 공장 거래처를 확보하자!", "Win a client for the giant-fish factory on floor 4!",
         "4階・巨大魚工場の取引先を確保しよう！"},
        {"심해어 2마리를 소탕하자!", "Drive out the two deep-sea fish!", "深海魚2匹を退治しよう！"},
        {"심해 괴물 2마리를 소탕하자!", "Drive out the two deep-sea monsters!", "深海の怪物2匹を退治しよう！"},
        {"최고의 생선공장을 만들자!", "Build the best fish factory there is!", "最高の魚工場を作ろう！"},

        // The small missions.
        {"미션", "Mission", "ミッション"},
        {"터치해서 받기", "Tap to claim", "タップで受け取る"},
        {"친구 1명 영입하기", "Recruit 1 fisher", "釣り人を1人スカウト"},
        {"소형물고기 50마리 잡기", "Catch 50 small fish", "小型魚を50匹釣る"},
        {"낚시건물 1층 짓기", "Build house floor 1", "釣り場の1階を建てる"},
        {"돈 100000원 벌기", "Earn 100,000 in money", "お金を100,000稼ぐ"},
        {"진주 100개 먹기", "Collect 100 pearls", "真珠を100個集める"},
        {"친구들 레벨업 20회", "Level up fishers 20 times", "釣り人を20回レベルアップ"},

        // The achievements.
        {"업적", "Awards", "実績"},
        {"업적완료", "Completed", "達成済み"},
        {"보상 받기", "Claim", "受け取る"},
        {"김달구 레벨 올리기", "Level up Mr.Dalgu", "Mr.Dalguのレベルを上げる"},
        {"낚시꾼 영입하기", "Recruit a fisher", "釣り人をスカウトする"},
        {"친구들 레벨 합계", "Fishers' total level", "釣り人のレベル合計"},
        {"낚시건물 리모델링하기", "Remodel the house", "釣り場をリフォームする"},
        {"공장직원 고용하기", "Hire a factory worker", "工場の作業員を雇う"},
        {"시설물 설치하기", "Install a facility", "施設を設置する"},
    };
    return kRows;
}

}  // namespace pier
