// The fishers: names, stories, ranks, hats and their windows.
#include "core/text/text_tables.h"

namespace pier {

// Only a view is passed on here; GetText makes a string of its own for each caller, so joining
// pieces never alters the table.
std::span<const TextRow> crew_texts() {
    // Several rows are pieces to be joined around a number, and the languages split the sentence
    // differently. With 30 between them, 업그레이드 가능까지 and 초 남았습니다 read "Upgrade available in 30 s",
    // so the second piece is just "s" in English. Hats have rows of their own because they cannot
    // be put together from the rank names: the rank 초급자 is Novice, but 초급자 모자 is Beginner Hat.
    static constexpr TextRow kRows[] = {
        {"이전 캐릭터를 먼저 영입하세요", "Recruit the previous character first", "先に前のキャラをスカウトしてください"},
        {"낚시게이지", "Fishing Gauge", "釣りゲージ"},
        {"버는돈", "Earnings", "収益"},
        {"초 (낚시게이지)", "s (Fishing Gauge)", "秒（釣りゲージ）"},
        {"% (진주 낚을확률)", "% (Pearl Catch Rate)", "%（真珠獲得率）"},
        {"기본 진주획득량", "Base Pearl Gain", "基本真珠獲得量"},
        {"기본 막대기", "Basic Rod", "基本の釣り竿"},
        {"낚시통 없음", "No Fish Bucket", "魚かごなし"},
        {"업그레이드 가능까지", "Upgrade available in", "アップグレード可能まで"},
        {"초 남았습니다", "s", "秒"},
        {"숙련도가 증가했습니다", "Skill increased", "熟練度が上がりました"},
        {"단축 완료", "Skip Complete", "短縮完了"},
        {"를 받았습니다", " Obtained!", "を獲得しました"},
        {"배 상승", "x Increase", "倍増加"},
        {"달구이", "Mr.Dalgu", "Mr.Dalgu"},
        {"켈포", "Mr.Kelpo", "Mr.Kelpo"},
        {"투자자", "Investor", "投資家"},
        {"알바녀", "Part-Timer", "アルバイト少女"},
        {"겁쟁이", "Coward", "臆病者"},
        {"할아버지", "Grandpa", "おじいさん"},
        {"분노조절", "Hothead", "短気男"},
        {"동네나쁜형", "Bad Guy", "街のワル兄貴"},
        {"동네나쁜형의형", "Bad Guy's Brother", "ワル兄貴の兄"},
        {"깡통로봇", "Tin Robot", "ブリキロボ"},
        {"ai로봇", "AI Robot", "AIロボ"},
        {"켈포봇", "Mr.KelpoBot", "Mr.KelpoBot"},
        {"입문자", "Beginner", "初心者"},
        {"낚시 지망생", "Fishing Rookie", "釣り見習い"},
        {"초급자", "Novice", "初級者"},
        {"숙련된 어부", "Skilled Fisher", "熟練漁師"},
        {"중급자", "Intermediate", "中級者"},
        {"상급자", "Advanced", "上級者"},
        {"강태공", "Master Angler", "釣り名人"},
        {"전문가", "Expert", "達人"},
        {"바다의 지배자", "Ruler of the Sea", "海の支配者"},
        {"낚시의 신", "Fishing God", "釣り神"},
        {"초급자 모자", "Beginner Hat", "初級者の帽子"},
        {"중급자 모자", "Intermediate Hat", "中級者の帽子"},
        {"강태공 모자", "Master Angler Hat", "太公望の帽子"},
        {"낚신 모자", "Fishing God Hat", "釣り神の帽子"},
    };
    return kRows;
}

}  // namespace pier
