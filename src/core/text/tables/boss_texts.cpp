// The sea monsters and their fights.
#include "core/text/text_tables.h"

namespace pier {

std::span<const TextRow> boss_texts() {
    static constexpr TextRow kRows[] = {
        {"심해어를 놓쳤습니다!", "You missed the deep-sea fish!", "深海魚を逃しました！"},
        {"도전가능", "Ready", "挑戦可"},
        {"몸길이", "Length", "体長"},
        {"건축 완성도 30퍼센트이상 되어야 입장 가능합니다", "Entry is available only when Building Completion is over 30%.", "建築完成度が30％以上になると入場できます。"},
        {"건축 완성도 50퍼센트이상 되어야 입장 가능합니다", "Entry is available only when Building Completion is over 50%.", "建築完成度が50％以上になると入場できます。"},
        {"건축 완성도 80퍼센트이상 되어야 입장 가능합니다", "Entry is available only when Building Completion is over 80%.", "建築完成度が80％以上になると入場できます。"},
        {"추가 컨텐츠 제작중입니다..", "More content coming soon..", "追加コンテンツ制作中です.."},
        {"심연포식자 아쿠라", "Aqura", "深淵捕食者アクラ"},
        {"암흑등불 모르가", "Morga", "暗黒灯モルガ"},
        {"심해창 레비온", "Levion", "深海槍レビオン"},
        {"심연의왕 그라비스", "Gravis", "深淵の王グラビス"},
        {"심해지배자 네크로핀", "Necropin", "深海支配者ネクロピン"},
        {"스파인 리바이어", "Spine Leviar", "スパイン・レビア"},
        {"메가샤크", "Mega Shark", "メガシャーク"},
        {"크라켄", "Kraken", "クラーケン"},
    };
    return kRows;
}

}  // namespace pier
