/*
 * Holds the remarks for three languages and puts a random one into the bubble. The constructor
 * points a span at each table, SetLanguage chooses one of them as currentLines, and ShowRandomText
 * draws from that choice. SetLanguage runs on enabling and on start, so a language changed in
 * between shows up once it runs again.
 */
#include "fishing/talk_box.h"

#include "core/game_var.h"
#include "engine/graphics/text.h"
#include "engine/random.h"

namespace pier {
namespace {

// The spans take their length from the tables, so a line can be added or removed here without
// touching a count, and the tables need not be equally long.
constexpr const char* kKorean[] = {
    "오늘은 느낌이 좋은데?", "딱 한 마리만 더…",       "방금 놓친 게 제일 컸어.",
    "물고기야, 밥 먹자~",    "이게 휴가야, 야근이야?", "바닷바람 참 좋다~",
    "쉿, 입질 온다!",        "저녁은 매운탕이다!",     "갈매기야, 그건 내 거야.",
    "세월을 낚는 중입니다.", "미끼만 쏙 빼 먹었네?",   "진주야, 나와라 뚝딱!",
    "아이고, 허리야…",       "이 손맛에 산다니까.",    "용왕님, 한 번만 도와줘요.",
    "티끌 모아 생선 공장!",  "컵라면 물 올려놨던가?",  "안 졸았어. 명상한 거야.",
    "월척이 나를 부른다!",   "엄마, 나 사장님 됐어!",
};

constexpr const char* kEnglish[] = {
    "Just one more cast...",         "Here, fishy fishy!",         "The last one was THIS big.",
    "Best office in the world.",     "Shh! I felt a nibble.",      "That gull is up to something.",
    "Some holiday this is!",         "I'm hooked on this job.",    "Please don't be a boot.",
    "Smells like profit. And fish.", "Any fin is possible!",       "Who ate my bait?",
    "I'm not napping. I'm lurking.", "Come on, shiny pearl!",      "Did I pack sunscreen?",
    "Business is going swimmingly.", "My arm has gone to sleep.",  "Fish for dinner. Again.",
    "The big one is out there.",     "Now this is the reel deal!",
};

constexpr const char* kJapanese[] = {
    "今日は釣れる気がする！", "あと一匹だけ…",          "逃がした魚は大きいなあ。", "エビでタイを釣りたい。",
    "潮風が気持ちいい〜",     "しーっ、アタリが来た！", "今夜はお刺身だ！",         "カモメさん、見ないで。",
    "休暇のはずだったのに。", "またエサだけ取られた…",  "真珠よ、出てこい！",       "果報は釣って待て。",
    "腰がいたたた…",          "この引きがたまらない！", "地球を釣っちゃった？",     "寝てないよ、集中だよ。",
    "おにぎり食べたいな。",   "目指せ、大漁旗！",       "竜宮城はどっちかな。",     "大物がぼくを呼んでいる！",
};

}  // namespace

// The spans only refer to the tables, which live as long as the program; no text is copied.
talk_box::talk_box() : lines_kr(kKorean), lines_en(kEnglish), lines_jp(kJapanese) {}

void talk_box::SetLanguage() {
    // Any value of lan other than these two falls back to English.
    currentLines = GameVar.lan == "Korean" ? lines_kr : GameVar.lan == "Japanese" ? lines_jp : lines_en;
}

void talk_box::ShowRandomText() {
    // currentLines is empty until SetLanguage has run, and there would be nothing to draw from.
    if (!speechText || currentLines.empty()) return;
    speechText->set_text(currentLines[random_int(0, static_cast<int>(currentLines.size()))]);
}

}  // namespace pier
