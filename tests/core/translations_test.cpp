// No Korean text may reach a player of another language unnoticed.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/game_tables.h"
#include "core/text/localization.h"
#include "playtest/sight.h"
#include "support/game_test.h"

namespace pier {
namespace {

// Sources whose Korean is no key: the tables themselves, chatter with a set of lines for each language, and names of
// pictures.
constexpr std::string_view kFilesWithoutKeys[] = {"core/text/tables/", "fishing/talk_box.", "fishing/figure_look."};

// clang-format off
constexpr std::string_view kNoKeys[] = {
    // Shown as they stand.
    "터치하면 시작합니다!", "한국어", "낚시를 멈추겠습니까?", "그만 할래요", "게속 할래요", "서버 실패", "루비 {0} 획득!",
    "장착 되었습니다", "희귀어", "첫번째 엔딩을 먼저 보고 오세요", "공장 완성도 100% 후에 엔딩을 볼수 있습니다!",
    // Joined with a floor's number to make a key, which the playtest tool checks when it is looked up.
    "{} {}층 건물이 필요합니다", "낚시터", "공장", "층 낚시터", "층 공장", "층을 먼저 건축하세요",
    "층 낚시터건물을 지어야 건설할 수 있습니다", "층 공장 거래처를 확보해야 건설할 수 있습니다",
    // Stored with an ability card, and taken apart before they are shown.
    "증가 10%", "증가 1%", "증가+1", "인상 10%", "단축 1분",
    // The name of an object.
    "낚시대_",
};
// clang-format on

// The string literals of a source, but for those in comments and log lines. Neighbours are joined.
std::vector<std::string> literals_of(const std::string& code) {
    std::vector<std::string> literals;
    bool is_logging = false;
    bool follows_literal = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const std::string_view rest = std::string_view(code).substr(i);
        if (rest.starts_with("//")) {
            i = std::min(code.find('\n', i), code.size());
        } else if (rest.starts_with("'\"'")) {
            i += 2;
        } else if (code[i] == '"') {
            if (!std::exchange(follows_literal, true)) literals.emplace_back();
            for (++i; code.at(i) != '"'; ++i) {
                const bool is_escaped = code[i] == '\\' && ++i;
                if (!is_logging) literals.back() += is_escaped && code[i] == 'n' ? '\n' : code[i];
            }
        } else if (code[i] != ' ' && code[i] != '\n') {
            follows_literal = false;
            is_logging = (is_logging && code[i] != ';') || rest.starts_with("log_info(") ||
                         rest.starts_with("log_warning(") || rest.starts_with("log_error(");
        }
    }
    return literals;
}

TEST(Translations, EveryKoreanTextOfTheSourcesHasARow) {
    std::set<std::string_view> known(std::begin(kNoKeys), std::end(kNoKeys));
    known.insert(GameTables::GoldUnitArr.begin(), GameTables::GoldUnitArr.end());
    for (const TextRow& row : all_text_rows()) known.insert(row.korean);

    int checked = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(PIER_SOURCE_DIR)) {
        const std::string name = file.path().lexically_relative(PIER_SOURCE_DIR);
        const auto is_named = [&](std::string_view prefix) { return name.starts_with(prefix); };
        if (!file.is_regular_file() || std::ranges::any_of(kFilesWithoutKeys, is_named)) continue;
        std::ifstream source(file.path());
        for (const std::string& literal : literals_of({std::istreambuf_iterator(source), {}})) {
            if (!has_hangul(literal)) continue;
            EXPECT_TRUE(known.contains(literal)) << name << ": " << literal;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(Translations, NoRowLeavesKoreanInAnotherLanguage) {
    for (const TextRow& row : all_text_rows()) {
        EXPECT_FALSE(has_hangul(row.english) || has_hangul(row.japanese)) << row.korean;
    }
}

using Lookups = GameTest;

TEST_F(Lookups, EveryCaptionIsKnownAndAnUnknownKeyFailsThePlaytest) {
    run("launch");
    for (LocalizedText* caption : stage().root().get_all_below<LocalizedText>()) caption->UpdateText();
    run("wait 0");
    EXPECT_EQ(tr("없는 말"), "없는 말");
    EXPECT_THROW(run("wait 0"), std::runtime_error);
}

}  // namespace
}  // namespace pier
