// The three endings.

#include "ui/story/scripts/scripts.h"

namespace pier {

using enum speakers::Speaker;

// Each entry is a dialogue number followed by its lines, and each line is a speaker and then the
// text in Korean, English and Japanese. The window shows the lines in this order, one per tap, so
// the first ending takes six taps to finish, the second four and the third eleven. GetDialogue
// hands only the speaker and the Korean text to the window, and tr finds the translation from the
// Korean, so even a small correction to the Korean changes what is looked up. The speaker is also
// the index of the portrait in characterSprites, so a new one needs an entry there.
std::vector<Dialogue> endings_dialogues() {
    // The first two endings close with Kelpo seeing the mayor come, because the mayor's visit
    // follows them; that line should stay last. The third has no visit after it and ends on
    // Dalgu's thanks. There he speaks before each of the others, and each reply answers the line
    // just above it, so these lines move only in pairs. The hub lets no other dialogue in the main
    // window replace one whose number lies from kFirstEnding to kThirdEnding, so a dialogue
    // numbered inside that range would be protected as well.
    return {
        // The factory is complete.
        {50000,
         {{kDalgu, "초대형물고기 공장까지... 1층부터 4층까지 전부 돌아간다!",
           "Even the giant fish floor... All four floors are up and running!",
           "巨大魚の工場まで…1階から4階まで、全部動いてる！"},
          {kDalgu, "드디어 완성했다고! 생선공장사업 대성공!!",
           "It's finally complete! The fish factory is a huge success!!", "ついに完成だ！魚工場、大成功！！"},
          {kKelpo, "축하해요. 가슴속에 있다던 공장이 정말 밖으로 나왔네요.",
           "Congratulations. That factory in your heart really did make it outside.",
           "おめでとうございます。胸の中にあった工場が、本当に外へ出てきましたね。"},
          {kDalgu, "딱 하루만 해보겠다던 누구 덕분이죠.", "All thanks to someone who was giving it exactly one day.",
           "一日だけと言っていた誰かさんのおかげですよ。"},
          {kKelpo, "하루가 좀 길었을 뿐이에요. ...나쁘지 않은 하루였고요.",
           "It has just been a long day. ...Not a bad one, either.",
           "少し長い一日だっただけです。…悪くない一日でしたけど。"},
          {kKelpo, "엇! 잠깐만요. 저희 시장님 오시네요.. 축하해주러 오신건가??",
           "Oh! Hold on, here comes the mayor... To congratulate us, perhaps?",
           "あっ、待ってください。市長が来ます…お祝いに来たのかな？"}}},
        // Two more monsters are beaten.
        {50001,
         {{kDalgu, "휴.. 두마리 모두 소탕했네요.. 정말 힘든 싸움이였습니다.",
           "Phew... that's both of them. What a fight that was.",
           "ふう…2匹とも退治しましたね…本当に大変な戦いでした。"},
          {kKelpo, "전 보고서 쓸 일이 더 무서워요. '낚았음' 세 글자로는 안 되겠죠?",
           "The report scares me more. I don't suppose 'Caught them' will do?",
           "私は報告書のほうが怖いです。「釣れた」の三文字じゃだめですよね？"},
          {kDalgu, "그래도 이제 끝이겠죠? 설마 더 큰 게 있으려고요.",
           "Still, it's over now. There can't be anything bigger out there.",
           "でも、これで終わりですよね？まさか、もっと大きいのなんて。"},
          {kKelpo, "그러길 바래야죠.. 저기 시장님 오시네요", "Let's hope so... Here comes the mayor.",
           "そう願いたいですね…あ、市長が来ました。"}}},
        // The sea is at peace.
        {50002,
         {{kDalgu, "이제 우리를 괴롭히는 심해어는 없는것 같습니다.",
           "I think that's the last deep-sea fish that will ever trouble us.",
           "もう僕たちを困らせる深海魚はいないようです。"},
          {kKelpo, "바다가 이렇게 조용한 건 처음이네요. 시장님 전화도 안 오고요.",
           "I've never heard the sea so quiet. Even the mayor's phone has stopped.",
           "こんなに静かな海は初めてです。市長の電話も鳴りません。"},
          {kDalgu, "켈포 씨, 고마워요. 아무것도 없을 때 제일 먼저 와줬잖아요.",
           "Thank you, Mr.Kelpo. You came first, when there was nothing here at all.",
           "Mr.Kelpo、ありがとう。何もない頃、最初に来てくれましたね。"},
          {kKelpo, "시청 복귀 명령은 거절했어요. 딱 하루만 더 해보려고요.",
           "City hall called me back. I said no. I thought I'd give it one more day.",
           "市役所への復帰は断りました。あと一日だけ、やってみようかと。"},
          {kDalgu, "투자자님, 허풍뿐이던 저를 믿어주셔서 고맙습니다.",
           "And my investor: thank you for believing in me when I was all talk.",
           "投資家さん、口だけだった僕を信じてくれてありがとう。"},
          {kInvestor, "3분만 드린다는 게 그만. 제 인생 최고의 투자였습니다. 팔뚝도 굵어졌고요.",
           "I only meant to give you three minutes. Best investment I ever made. Look at these arms.",
           "3分のつもりが、つい。人生最高の投資でした。腕も太くなりましたし。"},
          {kDalgu, "늘 조용히 2층을 지켜준 우리 알바님도 고마워요.",
           "Thank you to our part-timer, who quietly kept the second floor going.",
           "いつも静かに2階を支えてくれたアルバイトさんも、ありがとう。"},
          {kPartTimer, "저... 이제 물고기보다 여러분이랑 있는 게 더 좋아요...!",
           "Um... I think I like you all even more than fish now...!",
           "あの…今は魚より、みなさんといるほうが好きです…！"},
          {kDalgu, "그리고 우리 행운아! 무서운데도 끝까지 안 도망갔죠.",
           "And our lucky charm! Scared stiff, and you never once ran.",
           "そして、うちの幸運の星！怖いのに最後まで逃げませんでしたね。"},
          {kCoward, "다리가 풀려서요... 그래도 그날 차를 잘못 탄 게 제 최고의 행운이었습니다.",
           "My legs gave out... But taking the wrong car was the best luck I ever had.",
           "腰が抜けてまして…でも、あの日車を間違えたのが一番の幸運でした。"},
          {kDalgu, "나머지 분들 모두 고마워요!! 그리고 사랑합니다^^",
           "And everyone else, thank you!! I love you all! ^^", "ほかのみんなも、ありがとう！！そして大好きです^^"}}},
    };
}

}  // namespace pier
