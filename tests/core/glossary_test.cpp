// One word for each thing in English and in Japanese, and the texts that were written word for word left as they are.
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include "core/text/text_tables.h"
#include "ui/story/dialogue_scripts.h"

namespace pier {
namespace {

// A thing's word, and the words for it that drifted in. A drifted word may stand only where the Korean itself says
// something else (the key holds `unless`), or in a text written word for word. The dialogues have their own voice,
// so only the terms marked for them are looked for there.
struct Term {
    // Used in the failure message alone; the search never looks for it, so it can explain the rule
    // in free words.
    const char* thing;
    // Looked for anywhere in the text and without regard to case, so a stem is enough: "proficien"
    // catches both "proficient" and "Proficiency". A short word would also hit longer words that
    // contain it.
    std::vector<std::string_view> english_drift;
    // Looked for exactly as written, since these words have no upper and lower case.
    std::vector<std::string_view> japanese_drift;
    // A piece of Korean that lifts the term for a row, in both languages. A row whose Korean holds
    // "괴물" may say "monster"; null means that no Korean wording lifts the term.
    const char* unless = nullptr;
    // While this is false, a row whose Korean is also a line of a dialogue is skipped for the
    // term.
    bool in_dialogues = false;
};

// Fields are filled by position, so a term without an exception still writes nullptr when it has
// to reach in_dialogues. An empty list means that the term is not looked for in that language.
const Term kGlossary[] = {
    {"돈: money, お金", {"coin"}, {"コイン"}},
    {"낚시꾼, 친구, 동료: fisher, 釣り人", {"friend", "crew", "fishermen"}, {"仲間"}},
    {"숙련도: skill, 熟練度", {"proficien"}, {}, nullptr, true},
    {"심해어: deep-sea fish, 深海魚; a monster only where the Korean says one", {"monster"}, {"怪物"}, "괴물", true},
    {"공장 직원: factory staff, 工場の作業員", {}, {"スタッフ"}, nullptr, true},
    {"공장 창고: cargo, 工場倉庫; storage is the cold store alone", {"storage"}, {}, "저장고"},
    {"the mayor's harbour town: town, 港町", {"village"}, {"村"}, nullptr, true},
    {"증가: a rise that reads before a figure and after it, Increase, 上昇", {"Bonus"}, {}},
    {"진주 획득 확률: pearl catch rate, 真珠獲得率", {"pearl chance"}, {"真珠を釣る確率"}},
    {"잠김, 열림: unlocked, 解放", {}, {"開放"}},
    {"출석 체크: the daily visit, ログインボーナス", {}, {"ログインチェック"}},
};

// A text whose wording is fixed. It works both ways: the first test lets its words pass the
// glossary, and the second demands that the table holds exactly this wording.
struct GivenText {
    // The key into the text table. It has to match a row's Korean to the character, spaces and
    // full stops included, or the second test ends there.
    const char* korean;
    const char* english;  // null where only the other language was given
    // Null works here as it does for the English: the table's Japanese is then neither compared
    // nor excused from the glossary.
    const char* japanese;
};

// Texts written word for word, slips and all ("Gaint"); the words of the glossary are taken from them.
// clang-format off
constexpr GivenText kGivenTexts[] = {
    {"하루에 한번 초기화됩니다", nullptr, " 1日1回リセットされます"},
    {"모든 낚시꾼이 돈을 <color=red>3배로</color> 번다", "All fishermen earn <color=red>3x</color> money", nullptr},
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
    {"남음", " left", " 残り"},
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
    {"소형어 공장 거래처 찾기", "Find Client\n(Small Fish factory)", "取引先探し\n(小型魚工場)"},
    {"중형어 공장 거래처 찾기", "Find Client\n(Medium Fish factory)", "取引先探し\n(中型魚工場)"},
    {"대형어 공장 거래처 찾기", "Find Client\n(Large Fish factory)", "取引先探し\n(大型魚工場)"},
    {"초대형어 공장 거래처 찾기", "Find Client\n(Gaint Fish factory)", "取引先探し\n(巨大魚工場)"},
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
    {"달구이 프린트천", "Mr.Dalgu Print Banner", "Mr.Dalgu プリント幕"},
    {"고급현수막", "Premium Banner", "高級横断幕"},
    {"삼나무 간판", "Cedar Signboard", "杉の看板"},
    {"고급 강철판", "Premium Steel Sign", "高級鋼板"},
    {"메카닉 전광판", "Mechanical Display Board", "メカニック電光掲示板"},
    {"사용중인 도구", "Equipped Tools", "使用中の道具"},
    {"사용중", "Equipped", "装備中"},
    {"보유한 도구는 '인력' 상세정보창에서 장착할수 있습니다", "Owned tools can be equipped in the 'Staff' details popup", "所持している道具は『作業員』詳細情報ウィンドウで装備できます"},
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
};
// clang-format on

bool contains_folded(std::string_view text, std::string_view word) {
    // tolower is undefined for negative values other than EOF, and the bytes of UTF-8 text beyond
    // ASCII are negative where char is signed. Hence the casts.
    const auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    // A search without a hit returns an empty range. An empty word would give one as well and so
    // count as not found.
    return !std::ranges::search(text, word, same).empty();
}

TEST(Glossary, EachThingHasOneWordInEnglishAndJapanese) {
    // Holds views of the dialogue lines and not copies, so those texts have to stay alive while
    // the rows are checked.
    std::set<std::string_view> spoken;
    for (const Dialogue& dialogue : all_dialogues()) {
        for (const DialogueLine& line : dialogue.lines) spoken.insert(line.korean);
    }
    std::map<std::string_view, const GivenText*> given;
    // If the same Korean stood in the list twice, the later entry would win here.
    for (const GivenText& text : kGivenTexts) given[text.korean] = &text;

    for (const TextRow& row : all_text_rows()) {
        const std::string_view korean = row.korean;
        // Asking contains first keeps operator[] from adding an empty entry for each text that was
        // not given.
        const GivenText* written = given.contains(korean) ? given[korean] : nullptr;
        for (const Term& term : kGlossary) {
            // Two ways out for a whole term. In a dialogue line "coin" passes, because the money
            // term is not marked for dialogues, but "proficient" in the same line is still
            // reported.
            if ((spoken.contains(korean) && !term.in_dialogues) ||
                (term.unless && korean.find(term.unless) != std::string_view::npos))
                continue;
            for (const std::string_view word : term.english_drift) {
                // The excuse counts for each language on its own. "All fishermen earn..." is given
                // in English, so "fishermen" passes there; its Japanese is null, so that side is
                // still searched for "仲間".
                EXPECT_FALSE(contains_folded(row.english, word) && !(written && written->english))
                    << term.thing << ": " << row.english;
            }
            for (const std::string_view word : term.japanese_drift) {
                // A plain byte search is enough for Japanese. The excuse looks at the given
                // Japanese, whatever was given for the English.
                EXPECT_FALSE(std::string_view(row.japanese).find(word) != std::string_view::npos &&
                             !(written && written->japanese))
                    << term.thing << ": " << row.japanese;
            }
        }
    }
}

TEST(Glossary, TextsWrittenWordForWordStandAsTheyAre) {
    std::map<std::string_view, const TextRow*> rows;
    // Rows are found by their Korean. If two rows shared it, the last one would be the one
    // compared.
    for (const TextRow& row : all_text_rows()) rows[row.korean] = &row;
    for (const GivenText& text : kGivenTexts) {
        // ASSERT and not EXPECT: for an unknown key, rows[...] below would insert a null pointer
        // and then read through it. The price is that the first missing text ends the test and
        // later ones go unchecked.
        ASSERT_TRUE(rows.contains(text.korean)) << text.korean;
        if (text.english) {
            // Both sides are char pointers, so STREQ is needed to compare the letters; EQ would
            // compare addresses.
            EXPECT_STREQ(rows[text.korean]->english, text.english) << text.korean;
        }
        if (text.japanese) {
            EXPECT_STREQ(rows[text.korean]->japanese, text.japanese) << text.korean;
        }
    }
}

}  // namespace
}  // namespace pier
