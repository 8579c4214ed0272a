// The sea monsters and their fights.
#include "core/text/text_tables.h"

namespace pier {

// The rows can stand in any order, since the lookup goes by the exact Korean key and not by
// position.
std::span<const TextRow> boss_texts() {
    // The first five monsters carry an epithet in Korean and Japanese that English leaves out: 심해창
    // 레비온 is plain Levion. A caller must pass the whole Korean name, as 레비온 alone is a different
    // key. The entry conditions hold their percentage inside the key, with one row each for 30, 50
    // and 80. Another threshold needs a row of its own, and a changed number must be changed in
    // the key, in both translations and wherever the key is passed, or GetText gives the Korean
    // back.
    static constexpr TextRow kRows[] = {
        {"심해어를 놓쳤습니다!", "You missed the deep-sea fish!", "深海魚を逃しました！"},
        {"도전가능", "Ready", "挑戦可"},
        {"몸길이", "Length", "体長"},
        {"건축 완성도 30퍼센트이상 되어야 입장 가능합니다",
         "Entry is available only when Building Completion is over 30%.", "建築完成度が30％以上になると入場できます。"},
        {"건축 완성도 50퍼센트이상 되어야 입장 가능합니다",
         "Entry is available only when Building Completion is over 50%.", "建築完成度が50％以上になると入場できます。"},
        {"건축 완성도 80퍼센트이상 되어야 입장 가능합니다",
         "Entry is available only when Building Completion is over 80%.", "建築完成度が80％以上になると入場できます。"},
        {"추가 컨텐츠 제작중입니다..", "More content coming soon..", "追加コンテンツ制作中です.."},
        {"심연포식자 아쿠라", "Aqura", "深淵捕食者アクラ"},
        {"암흑등불 모르가", "Morga", "暗黒灯モルガ"},
        {"심해창 레비온", "Levion", "深海槍レビオン"},
        {"심연의왕 그라비스", "Gravis", "深淵の王グラビス"},
        {"심해지배자 네크로핀", "Necropin", "深海支配者ネクロピン"},
        {"스파인 리바이어", "Spine Leviar", "スパイン・レビア"},
        {"메가샤크", "Mega Shark", "メガシャーク"},
        {"크라켄", "Kraken", "クラーケン"},
        {"얕은 바다까지 올라와 모든 빛나는 생물을 먹어치움",
         "Rises into the shallows and devours everything that glows.",
         "浅瀬まで上がってきて、光る生き物をすべて食べ尽くす。"},
        {"머리의 빛으로 생물을 끌어들여 가까이 오면 즉시 포식",
         "Lures its prey with the light on its head, then swallows it whole.",
         "頭の光で獲物をおびき寄せ、近づいたとたんに丸のみする。"},
        {"초고속 돌진으로 대형 생물까지 한 방에 관통", "Runs even the largest prey through in one lightning charge.",
         "超高速の突進で、大型の生き物さえ一撃で貫く。"},
        {"고래까지 공격해서 상위 포식자 체계 붕괴", "Hunts even whales, and has toppled the top of the food chain.",
         "クジラさえ襲い、食物連鎖の頂点を崩壊させた。"},
        {"주변 생물을 서서히 약화시키고 살아있는 상태로 지배",
         "Slowly saps all life around it and rules its victims alive.",
         "周りの生き物をじわじわ弱らせ、生きたまま支配する。"},
        {"바다를 지배하는 심해의 왕", "The king of the deep, who rules the whole sea.", "海を支配する深海の王。"},
        {"전설의 상어의왕", "The legendary king of sharks.", "伝説のサメの王。"},
        {"전설의 바다괴물", "The sea monster of legend.", "伝説の海の怪物。"},
        {"낚시꾼 레벨 합계", "Your fishers' total", "釣り人のレベル合計"},
        {"아직 나타나지 않은 심해어", "Not sighted yet", "まだ現れていない深海魚"},
        {"화면을 연타하세요!", "Tap, tap, tap!", "画面を連打しよう！"},
        {"심해어 포획 성공!", "Deep-Sea Fish Caught!", "深海魚を捕獲！"},
    };
    return kRows;
}

}  // namespace pier
