// Sea events, offline earnings, daily rubies, the store and advertisements.
#include "core/text/text_tables.h"

namespace pier {

// Hands out a view of the table without copying it. gather_rows appends the rows to the common
// list and load takes one language column from each, so a row added here is found by tr with no
// further registration.
std::span<const TextRow> bonus_texts() {
    // Some rows are two halves of one sentence: "The boat owner paid up" goes on with "for scaring
    // off your fish!", and "The treasure chest" with "was full of rubies!", so change such halves
    // together. The colour tags belong to the key as well as to the translations; a caller must
    // pass them too, or the lookup misses and the Korean is shown. The 3x and 2x texts are
    // separate rows because the number is inside the key.
    static constexpr TextRow kRows[] = {
        {"하루에 한번 초기화됩니다", "Resets once a day", " 1日1回リセットされます"},
        {"진주가 떨어지면 자동으로 <color=red>100%</color>의 양으로 획득합니다",
         "Fallen pearls are collected automatically at <color=red>100%</color> of their worth",
         "落ちた真珠を自動で<color=red>100%</color>獲得します"},
        {"모든 낚시꾼이 돈을 <color=red>3배로</color> 번다", "All fishermen earn <color=red>3x</color> money",
         "すべての釣り人の収益が<color=red>3倍</color>になる"},
        {"보트주인에게", "The boat owner paid up", "ボートの持ち主から"},
        {"낚시 방해 비용을 받았습니다", "for scaring off your fish!", "釣りの迷惑料をもらいました"},
        {"보트주인이 낸 돈", "Paid by the boat owner", "持ち主が払ったお金"},
        {"추가비용 받기!", "Ask for More!", "追加料金をもらう！"},
        {"보물상자에서", "The treasure chest", "宝箱から"},
        {"루비를 받았습니다", "was full of rubies!", "ルビーを手に入れました"},
        {"받은 루비", "Rubies found", "獲得したルビー"},
        {"추가루비 받기!", "Take Extra Rubies!", "追加ルビーをもらう！"},
        {"돈 보상", "Money reward", "お金の報酬"},
        {"루비 보상", "Ruby reward", "ルビーの報酬"},
        {"바다의 선물", "Gift from the Sea", "海の贈り物"},
        {"오프라인 보상", "Offline Earnings", "オフライン報酬"},
        {"자리를 비운 사이에도 낚시꾼들은 열심히 일했습니다", "Your fishers kept at it while you were away",
         "留守の間も釣り人たちはがんばりました"},
        {"3배로 받기!", "Claim x3!", "3倍で受け取る！"},
        {"0분", "0m", "0分"},
        {"시간", "h", "時間"},
        {"오늘의 루비", "Daily Rubies", "今日のルビー"},
        {"차례대로 하나씩 받아 가세요", "Claim them one after another", "順番にひとつずつ受け取ろう"},
        {"오늘은 모두 받았습니다. 내일 또 만나요!", "That's all for today. See you tomorrow!",
         "今日はすべて受け取りました。また明日！"},
        {"버프", "Buffs", "バフ"},
        {"재화 교환", "Exchange", "交換"},
        {"항상 적용중", "Always on", "常に有効"},
        {"진주 수집기", "Pearl Collector", "真珠コレクター"},
        {"파워 드링크", "Power Drink", "パワードリンク"},
        {"모든 낚시꾼이 돈을 <color=red>2배로</color> 번다", "All fishers earn <color=red>2x</color> money",
         "すべての釣り人の収益が<color=red>2倍</color>になる"},
        {"돈 구매", "Buy Money", "お金を購入"},
        {"진주 구매", "Buy Pearls", "真珠を購入"},
        {"루비를 내고 돈을 구매하겠습니까?", "Spend rubies to buy money?", "ルビーを使ってお金を購入しますか？"},
        {"루비를 내고 진주를 구매하겠습니까?", "Spend rubies to buy pearls?", "ルビーを使って真珠を購入しますか？"},
        {"짧은 광고를 끝까지 보면 루비를 드립니다", "Watch a short ad to the end for free rubies",
         "短い広告を最後まで見るとルビーがもらえます"},
        {"광고", "Advertisement", "広告"},
        {"오늘도 진주 선착장은 만선입니다!", "Another full net at Pearl Pier!", "パール桟橋は今日も大漁！"},
        {"끝까지 보면 보상을 받습니다. 먼저 닫으면 받을 수 없습니다",
         "Watch to the end for your reward.\nClosing early earns nothing.",
         "最後まで見ると報酬がもらえます。途中で閉じるともらえません"},
    };
    // The span stays valid after the return because kRows is static.
    return kRows;
}

}  // namespace pier
