// The opening: a holiday turns into a business plan.

#include "ui/story/scripts/scripts.h"

namespace pier {

using enum speakers::Speaker;

// The list is built anew on each call and handed over by value, so the caller may change or move
// it freely. Number 0 is an ordinary dialogue here, so a zero cannot be used to mean that there is
// none; convers_sort also starts at 0, before anything has been shown.
std::vector<Dialogue> opening_dialogues() {
    // Every line has the same speaker, so the portrait stays the same and only the text changes,
    // four times in the first dialogue and seven in the second. The two belong together: the vow
    // not to think about work in the first is what the fifth line of the second breaks.
    return {
        // Dalgu reaches the fishing spot.
        {0,
         {{kNarrator, "후... 드디어 휴가다! 얼마 만에 느껴보는 자유인지!",
           "Phew... a holiday at last! When did I last feel this free?",
           "ふう…やっと休暇だ！こんな自由、いつ以来だろう！"},
          {kNarrator, "회의도 없고, 보고서도 없고, 부장님도 없다. 있는 건 바다뿐!",
           "No meetings, no reports, no manager. Nothing but the sea!",
           "会議もない、報告書もない、部長もいない。あるのは海だけ！"},
          {kNarrator, "이번 휴가엔 일 생각은 절대 안 할 거야. 절대로.",
           "I will not think about work on this trip. Not once.",
           "この休みは仕事のことなんて絶対に考えないぞ。絶対にだ。"},
          {kNarrator, "좋아, 일단 앉아서 낚싯대부터 세팅해 보자고!", "Right, let's sit down and set up the rod!",
           "よし、まずは座って釣り竿の準備だ！"}}},
        // The fish bite at once.
        {1,
         {{kNarrator, "어? 벌써 입질이야? 아직 미끼도 안 끼웠는데?",
           "Huh? A bite already? I haven't even baited the hook!", "えっ、もうアタリ？まだエサもつけてないのに？"},
          {kNarrator, "세상에, 물 반 고기 반이잖아. 아예 줄을 서서 기다리네!",
           "This sea is more fish than water. They're actually lining up!",
           "なんだこの海、水より魚が多いぞ。行列までできてる！"},
          {kNarrator, "한 마리에 이만큼이면, 하루에... 한 달이면... 내 연봉이잖아?",
           "So much a fish, times a day... times a month... that's my yearly pay!",
           "一匹でこれなら、一日で…ひと月で…僕の年収じゃないか！"},
          {kNarrator, "잠깐, 이 정도 어획량이면... 생선공장을 차려도 되겠는데?",
           "Hold on. With a catch like this... I could open a fish factory!",
           "待てよ、これだけ釣れるなら…魚工場が開けるんじゃないか？"},
          {kNarrator, "안 돼, 정신 차려. 일 생각 안 하기로 한 지 3초 됐다고.",
           "No, stop it. I swore off work three seconds ago.", "だめだ、落ち着け。仕事は忘れると誓って、まだ3秒だぞ。"},
          {kNarrator, "게다가 가진 거라곤 막대기 하나에 남은 연차 나흘뿐인데...",
           "Besides, all I have is one stick and four days of leave...",
           "それに全財産は、棒きれ一本と残りの有休四日だけ…"},
          {kNarrator, "하지만 기회는 왔을 때 잡는 법! 좋아, 이번사업은 생선공장이다!",
           "But when a chance bites, you reel it in! That settles it: a fish factory!",
           "でもチャンスは食いついた時に釣るもの！よし、今度の事業は魚工場だ！"}}},
    };
}

}  // namespace pier
