// The generic dialogs, the name entry and the transitions.
#include "core/game_var.h"
#include "engine/graphics/text.h"
#include "engine/widgets/input_field.h"
#include "support/game_test.h"
#include "ui/dialogs/choice_dialog.h"
#include "ui/dialogs/name_entry.h"
#include "ui/dialogs/notices.h"
#include "ui/dialogs/transitions.h"
#include "ui/dialogs/yes_no_dialog.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Opens dialogs in a game that the constructor has already begun, then checks their text, their
// callbacks and how they end. Much of it turns on GameVar.POP_UP, the modal flag shared by the
// windows: the choice dialog raises it and drops it before calling back, the yes-no dialog leaves
// it as it was, and the countdown clears it. Several dialogs are opened twice in one test, because
// the same object is reused and must not keep the look or state of its last use.
struct Dialogs : GameTest {
    Dialogs() { begin(); }
};

// In "++2" the first plus has no digit right after it and stays plain, while the second starts the
// coloured run. The bare 3 and the percent sign stay outside, and a plus at the very end must not
// be read past.
TEST(ColorNumber, PaintsOnlyPlusSignsWithDigits) {
    EXPECT_EQ(PopupOptionButton::ColorNumber("증가 +10% 3 + ++2"),
              "증가 <color=#FF3B3B>+10</color>% 3 + +<color=#FF3B3B>+2</color>");
    EXPECT_EQ(PopupOptionButton::ColorNumber("5+"), "5+");
}

TEST_F(Dialogs, AChoiceClosesBeforeItCallsBackAndDimRowsAreDead) {
    auto& dialog = the<pop_select>();
    int picked = -1;
    // The callback looks at the flag at the moment it is called. A result of -2 would mean that
    // the dialog was still holding it, so a plain index proves both the choice and the order.
    const auto pick = [&](int index) { picked = GameVar.POP_UP ? -2 : index; };
    const PopupOptionData open{"icon_coin", "A", "+1"}, shut{"icon_coin", "B", "+2", false};

    dialog.Open("?", {open, shut, open}, pick);
    // Three rows leave space for the refresh button and hide the fourth row; four rows, as below,
    // hide the refresh button.
    EXPECT_TRUE(dialog.refreshBtn->is_active() && GameVar.POP_UP);
    EXPECT_FALSE(dialog.buttons[3]->object().is_active());
    EXPECT_EQ(dialog.buttons[1]->titleText->color.a, 0.5f);
    run("screen");
    game.tap(dialog.buttons[1]->object().world_position());
    EXPECT_EQ(picked, -1);

    // Row 1 was dim a moment ago and is open now. Its opacity must return from 0.5 to 1, since the
    // row objects are reused.
    dialog.Open("?", {shut, open, open, open}, pick);
    EXPECT_FALSE(dialog.refreshBtn->is_active());
    EXPECT_EQ(dialog.buttons[1]->titleText->color.a, 1);
    run("press Select 1");
    EXPECT_EQ(picked, 1);
    EXPECT_FALSE(dialog.object().is_active());
}

TEST_F(Dialogs, YesAndNoEachCallTheirOwnAndLeaveTheFlag) {
    auto& dialog = the<pop_y_n>();
    std::string answers;
    GameVar.POP_UP = true;
    for (const char* button : {"OnClickYes", "OnClickNo"}) {
        dialog.Open(
            "?", "icon_ruby", 12000, "", [&] { answers += 'y'; }, [&] { answers += 'n'; });
        // The amount is grouped by ten thousands in Korean: 12000 is one 만 and 2000.
        run("see x 1만2000");
        game.press(button);
    }
    // With no callback given, pressing yes must still close the dialog and leave the answers at
    // "yn".
    dialog.Open("?", "", 1, "", {});
    run("press OnClickYes");
    EXPECT_EQ(answers, "yn");
    // The test raised the flag itself before opening, so it is still up: lowering it is left to
    // the caller.
    EXPECT_TRUE(GameVar.POP_UP && !dialog.object().is_active());
}

TEST_F(Dialogs, TheNoticeTellsThePearlBonusOfANewPlace) {
    the<UIManager>().pop_y_show("bg_change");
    run("see 전체 낚시꾼의 진주 획득 확률 0.5% 증가\npress pop_y_x\nunseen 장소이동");

    // Where the English text wraps, the figure goes down with its word rather than leave the word alone.
    run("kill\ngiven lan English");
    // The language was given while the game was down, so this launch is the one that loads it.
    relaunch();
    the<UIManager>().pop_y_show("bg_change");
    run("see Every fisher's pearl catch rate: 0.5% Increase");
    const Typeset& set = the<pop_y>().content_txt->typeset();
    std::u32string last_line;
    for (const Glyph& glyph : set.glyphs) {
        // Glyphs of the last line share the pen height of the last glyph. A space whose pen sits
        // at the origin is skipped as well, so that it cannot slip into the compared text.
        if (glyph.pen.y != set.glyphs.back().pen.y || (glyph.character == U' ' && glyph.pen == Vec2{})) continue;
        last_line += glyph.character;
    }
    EXPECT_EQ(last_line, U"0.5% Increase");
}

TEST_F(Dialogs, ANameIsTrimmedLimitedAndNeverReadAsMarkup) {
    auto& entry = the<ComName>();
    entry.object().set_active(true);
    entry.set_sort("ganpan");
    // Typed text is added to what the field holds, so the old name is first deleted key by key.
    const auto submit = [&](const std::string& name) {
        while (!entry.input_field->text().empty()) entry.input_field->edit(EditKey::Backspace);
        game.type(name);
        game.press("NameEditClick");
    };

    // U+3000 is the wide ideographic space. It is trimmed like the ordinary ones, which leaves an
    // empty name and brings up the request to enter one.
    submit(" \u3000 ");
    run("see 공장 이름을 입력해주세요");
    // The tag has 11 characters, one over the limit of 10. It must be refused for its length and
    // still be shown letter by letter instead of colouring the text.
    submit("<color=red>");
    run("see 10자까지만 입력 가능합니다!\nsee <color=red>");
    submit("뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁");
    EXPECT_EQ(GameVar.ganpan_name, "");

    // The outer spaces, the control character and the byte 0xFF, which cannot occur in UTF-8, are
    // dropped. What is left has 4 + 1 + 4 + 1 = 10 characters, exactly the limit, and keeps its
    // inner space.
    submit("  진주\x01\xff부두 </a>1 ");
    EXPECT_EQ(GameVar.ganpan_name, "진주부두 </a>1");
    EXPECT_FALSE(entry.object().is_active());
}

TEST_F(Dialogs, EveryLetterThatAPlayerMayTypeIsDrawnAndOneThatNoFontHasIsADefect) {
    auto& entry = the<ComName>();
    entry.object().set_active(true);
    entry.set_sort("ganpan");
    const auto retype = [&](const std::string& name) {
        while (!entry.input_field->text().empty()) entry.input_field->edit(EditKey::Backspace);
        // Typing goes through the script with a wait after it, and a letter that no font has must
        // come out of run as an exception.
        run("type " + name + "\nwait 0");
    };
    for (const char* name : {"Café", "Straße", "Œuvre", "łódź", "Ψάρια", "Рыбалка", "Ğüçlü Şef", "진주 パール"}) {
        EXPECT_NO_THROW(retype(name)) << name;
    }
    run("press NameEditClick");
    // Nothing was submitted inside the loop, so the saved name is the last one typed.
    EXPECT_EQ(GameVar.ganpan_name, "진주 パール");

    // Submitting closed the entry, so it must be made active again before more is typed.
    entry.object().set_active(true);
    EXPECT_THROW(retype("Caf\uE000"), std::runtime_error) << "a private-use character";
    EXPECT_THROW(retype("\U0001FFFE"), std::runtime_error) << "an unassigned one";
}

TEST_F(Dialogs, TheDoorShutsInTheMiddleAndOpensAgain) {
    auto& door = the<screen_move>();
    // The second round shows that activating the door again starts it from the beginning.
    for (int run = 0; run < 2; ++run) {
        door.object().set_active(true);
        game.wait(0.8);
        EXPECT_EQ(door.up_t->world_position().y, 720);
        EXPECT_EQ(door.down_t->world_position().y, 240);
        game.wait(1);
        EXPECT_FALSE(door.object().is_active());
    }
}

TEST_F(Dialogs, TheCountdownClearsTheFlagAtZero) {
    auto& countdown = the<TimeCount>();
    GameVar.POP_UP = true;
    countdown.object().set_active(true);
    // The waits add up, so the figures are read at 1.4, 2.4 and 3.4 seconds. By 3.6 seconds the
    // countdown must have hidden itself and cleared the flag.
    for (const auto& [seconds, shown] : {std::pair{1.4, "3"}, {1.0, "2"}, {1.0, "1"}}) {
        game.wait(seconds);
        EXPECT_EQ(countdown.count_txt->text(), shown);
    }
    game.wait(0.2);
    EXPECT_FALSE(GameVar.POP_UP || countdown.object().is_active());
}

}  // namespace
}  // namespace pier
