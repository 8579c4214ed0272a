// The display, the bottom bar, the settings and the generic dialogs.
#include "core/text/text_tables.h"

namespace pier {

// Different keys may share a translation: 설정 and 환경설정 both give Settings in English and 設定 in
// Japanese. They remain two rows because the Korean is what gets looked up and, in Korean, what is
// shown.
std::span<const TextRow> hud_texts() {
    // The limit of 10 characters is only worded here, not enforced. It stands in the refusal and
    // in the hint 최대 10자, keys included, so a new limit means changing both rows and the calls
    // that pass those keys. The English line on the pearl catch rate ends in a colon, which leaves
    // room for a value after it, while Korean and Japanese end without one. The goal of four
    // floors is also plain text and does not follow the game's data. Blank lines between the
    // groups have no effect on the lookup.
    static constexpr TextRow kRows[] = {
        {"완성도", "Completion", "完成度"},
        {"인력", "Staff", "作業員"},
        {"도구", "Tools", "道具"},
        {"건물", "Buildings", "建物"},
        {"시설물", "Facilities", "施設"},
        {"상점", "Store", "ショップ"},
        {"거래처", "Clients", "取引先"},
        {"심해어", "Deep Sea", "深海魚"},
        {"도감", "Fish Book", "図鑑"},
        {"설정", "Settings", "設定"},
        {"가득", "Full", "満杯"},
        {"활성", "Active", "発動中"},
        {"자동 켜짐", "Auto ON", "オートON"},
        {"자동 꺼짐", "Auto OFF", "オートOFF"},
        {"닫기", "Close", "閉じる"},

        {"예", "Yes", "はい"},
        {"아니요", "No", "いいえ"},
        {"다시 뽑기", "Draw Again", "引き直す"},
        {"도움말", "Help", "ヘルプ"},
        {"전체 낚시꾼의 진주 획득 확률", "Every fisher's pearl catch rate:", "すべての釣り人の真珠獲得率"},
        {"생선공장 이름을 입력하세요", "Name your fish factory", "魚工場の名前を入力してください"},
        {"공장 이름을 입력해주세요", "Please enter a name", "工場の名前を入力してください"},
        {"10자까지만 입력 가능합니다!", "No more than 10 characters!", "入力できるのは10文字までです！"},
        {"최대 10자", "Up to 10 characters", "10文字まで"},

        {"언어", "Language", "言語"},
        {"환경설정", "Settings", "設定"},
        {"배경음", "Music", "BGM"},
        {"효과음", "Sound Effects", "効果音"},
        {"켜기", "On", "オン"},
        {"끄기", "Off", "オフ"},
        {"문의하기", "Support", "お問い合わせ"},
        {"커뮤니티", "Forum", "コミュニティ"},
        {"게임종료", "Exit", "終了"},

        {"화면을 터치하면 낚시꾼과 직원이 더 빨리 일합니다", "Tap the screen, and your fishers and staff work faster",
         "画面をタップすると、釣り人も作業員も速く働きます"},
        {"성장 안내", "Tips for Success", "成長ガイド"},
        {"낚시꾼의 레벨을 올리면 돈을 더 많이 법니다", "Level your fishers up to earn more money",
         "釣り人のレベルを上げると稼ぎが増えます"},
        {"좋은 도구를 쓰면 진주를 더 많이 얻습니다", "Better tools bring more pearls",
         "良い道具を使うと真珠が増えます"},
        {"건물을 리모델링하면 낚시가 빨라집니다", "Remodel the house to fish faster",
         "建物をリフォームすると釣りが速くなります"},
        {"앞으로의 목표", "Goals Ahead", "これからの目標"},
        {"낚시건물을 4층까지 올리세요", "Build the house up to four floors", "釣り場を4階まで建てましょう"},
        {"공장의 모든 층에 거래처를 구하세요", "Win a client for every factory floor",
         "工場のすべての階に取引先を見つけましょう"},
        {"바다를 어지럽히는 심해어를 잡으세요", "Catch the deep-sea fish that trouble the sea",
         "海を荒らす深海魚を釣り上げましょう"},
        {"출석 체크", "Daily Check-in", "ログインボーナス"},
        {"오늘도 부두에 오신 것을 환영합니다!", "Welcome back to the pier!", "今日も桟橋へようこそ！"},
        {"달력 아이콘에서 매일 루비를 받을 수 있습니다", "The calendar icon has rubies for you every day",
         "カレンダーのアイコンで毎日ルビーがもらえます"},
    };
    return kRows;
}

}  // namespace pier
