// Dalgu talks to the player: the tutorial, and the naming of the company.

#include "ui/story/scripts/scripts.h"

namespace pier {

using enum speakers::Speaker;

// These lines are the spoken half of the tutorial, and TutorialManager supplies the other half.
// Its steps mostly alternate between a lesson told here and an action that a hand points at, so
// the last line of a lesson has to ask for the action that comes next: levelling up, tapping the
// row, leaving the detail window. If the steps are reordered, these closing lines must follow.
std::vector<Dialogue> tutorial_dialogues() {
    // The pearl lesson must remain a single line. While the tutorial waits for the pearl, OnClick
    // returns before it advances the index, so a second line could not be reached by tapping. The
    // catching lesson before it asks the player to tap until a pearl turns up, and that wait is
    // short: ShouldSpawnPearl says yes from the third counted catch, when fishingCount is 3 and so
    // above 2. The naming dialogue, 5000, is not a tutorial step; the hub also opens it again at
    // the start of a game whose company name is still owed.
    return {
        // The company needs a name.
        {5000,
         {{kDalgu, "지붕이다! 이제 비 오는 날에도 물고기만 젖겠군!",
           "A roof! From now on, only the fish get wet when it rains!", "屋根だ！これで雨の日に濡れるのは魚だけだぞ！"},
          {kDalgu, "생선공장 회사 이름을 지어봐야겠다..흠 뭐가 좋을까?",
           "My fish company needs a name... Hmm, what would be good?",
           "魚工場の会社名を決めなくちゃ…うーん、何がいいかな？"},
          {kDalgu, "'생선공장'? '더 생선공장'? ...난 작명엔 소질이 없나 봐.",
           "'Fish Factory'? 'THE Fish Factory'? ...I have no gift for this.",
           "「魚工場」？「ザ・魚工場」？…僕には才能がないみたいだ。"},
          {kDalgu, "너가 공장 이름좀 지어줄래?", "Would you name the factory for me?",
           "君が工場の名前をつけてくれない？"}}},
        // Catching.
        {10000,
         {{kDalgu, "나는 일정 시간마다 물고기를 낚아", "I catch a fish every few seconds.",
           "僕は一定の時間ごとに魚を釣るよ。"},
          {kDalgu, "터치하면 더 빨리 낚을 수 있어", "Tap the screen and I'll catch them faster.",
           "タップすると、もっと早く釣れるんだ。"},
          {kDalgu, "낚을때마다 소정의 돈을 벌게되지", "Every catch earns a little money.",
           "釣るたびに、ちょっとお金が入る。"},
          {kDalgu, "그리고 간혹 진주가 나오지 .진주가 나올때까지 터치해볼래?",
           "And now and then there's a pearl. Will you keep tapping until one turns up?",
           "それに、たまに真珠も出るんだ。真珠が出るまでタップしてみて！"}}},
        // The first pearl.
        {10001,
         {{kDalgu, "진주를 터치해볼래? 놔둬도 되지만, 터치하면 더 많은양을 얻을수 있어!",
           "Try tapping the pearl! Pearls can be left alone, but a tap gets you more!",
           "真珠をタップしてみて！放っておいてもいいけど、タップすると多くもらえるよ！"}}},
        // Levelling up.
        {10002,
         {{kDalgu, "잘했어! 이 진주는 귀하게 쓰이니까 많이 모아두자구!",
           "Well done! Pearls are precious, so let's save up plenty!",
           "上手！真珠は大事に使うから、たくさん集めておこう！"},
          {kDalgu, "날 레벨업하면 돈을 더 벌수있거든? ㅎㅎ", "Level me up and I earn more money, you know. Heh heh.",
           "僕をレベルアップすると、もっと稼げるんだよね。ふふっ。"},
          {kDalgu, "한번 레벨업해볼래?", "Want to try levelling me up?", "一度レベルアップしてみる？"}}},
        // The crew slot.
        {10003,
         {{kDalgu, "와우 좋아! 이제 돈버는게 조금 수월해졌네?",
           "Wow, nice! The money comes a bit easier now, doesn't it?", "わお、いいね！これで少し稼ぎやすくなったぞ。"},
          {kDalgu, "이제 나의 슬랏을 한번 눌러볼래?", "Now, will you tap my row in the list?",
           "次は僕のスロットをタップしてみて！"}}},
        // The detail window.
        {10004,
         {{kDalgu, "여긴 나의 상세한 정보를 관리하는곳이야", "This is where you manage all my details.",
           "ここは僕の詳しい情報を管理する場所だよ。"},
          {kDalgu, "숙련도를 높히고, 더 좋은 낚시도구를 장착할수있지",
           "You can raise my skill and equip better fishing gear.",
           "熟練度を上げたり、もっといい釣り道具を装備したりできるんだ。"},
          {kDalgu, "이제 이곳을 나가볼까?", "Shall we head back out?", "それじゃ、ここを出ようか。"}}},
        // The send-off.
        {10005,
         {{kDalgu, "나머지는 물고기를 잡으면서 둘러보면 될거야~", "You can explore the rest while we fish!",
           "あとは魚を釣りながら見て回れば大丈夫～"},
          {kDalgu, "자 그럼 생선공장 사업 꼭 성공하라구~ 화이팅",
           "Now let's make this fish factory a success. You've got this!",
           "それじゃ、魚工場をきっと成功させてね～。ファイト！"}}},
    };
}

}  // namespace pier
