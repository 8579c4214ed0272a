/*
 * Checks the interface by tapping, dragging and typing on a canvas, and by reading the glyphs and
 * pixels that come out. Most tests build a few boxes around the centre of the screen, (320, 480),
 * and aim taps just inside or outside their edges, so a change of size or place means working the
 * points out again. Script lines raise an exception when a step cannot be done or a defect was
 * noted, which some tests expect.
 */
#include "scene/kit/widgets.h"
#include "engine/defects.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/survey.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/unicode.h"
#include "engine/widgets/input_field.h"
#include "support/game_test.h"

namespace pier {
namespace {

class Widgets : public EmptyStageTest {
protected:
    Object& canvas = ScreenCanvas::add_to(stage().scene(), "Canvas");
    std::string pressed;

    // Pressing the button adds its name to pressed, so that text records both which buttons were
    // pressed and in what order. The name is captured by copy because the press comes after this
    // method has returned.
    Object& button(Object& parent, const std::string& name, Vec2 size) {
        return add_button(parent, size, {name, [=, this] { pressed += name; }}).object();
    }
};

TEST_F(Widgets, OnlyTheForemostBlockerTakesATap) {
    Object& raised = button(canvas, "a", {100, 100});
    button(canvas, "b", {100, 100});
    // Both buttons cover the same square, and b, added later, lies in front until a gets a higher
    // order. The tap at y 420 misses, as the square begins at 430.
    run("tap 320 480");
    raised.order = 1;
    run("tap 320 480\ntap 320 420");
    EXPECT_EQ(pressed, "ba");

    Object& cover = add_lock_cover(raised);
    run("tap 320 480");
    EXPECT_THROW(run("press a"), std::runtime_error);
    cover.set_active(false);
    // The drag starts on the button but is let go outside it, so the one new letter comes from the
    // press.
    run("drag 320 480 320 300\npress a");
    EXPECT_EQ(pressed, "baa");
}

TEST_F(Widgets, TapsMeetAButtonWhereItComesToRestWhateverItsSqueeze) {
    // A picture taken while a window springs open leaves its squeeze behind until the next picture.
    Object& window = canvas.add_child("window").set_size({300, 300});
    window.squeeze = 0.5f;
    button(window, "a", {100, 100}).pin(kTopRight);
    // At rest the button covers x 370 to 470. Halved about its centre, the window would end at x
    // 395 and the tap at 460 would miss.
    run("tap 460 340\npress a");
    EXPECT_EQ(pressed, "aa");
}

TEST_F(Widgets, AListClipsItsRowsAndADragScrollsWithoutPressing) {
    Object& rows = add_list(canvas, {200, 200}, 0);
    for (int i = 0; i < 10; ++i) button(rows, std::to_string(i), {kFill, 100});
    // The list shows y 380 to 580. Row 2 would lie at 640, but it is clipped there and must not
    // take the tap.
    run("tap 320 430\ntap 320 640");
    EXPECT_EQ(pressed, "0");
    // The drag presses nothing. The wheel then runs to the end of the list, where 800 of its 1000
    // units are scrolled away and row 8 is on top. Row 4 is out of sight by then, yet press still
    // reaches it.
    run("drag 320 540 320 500\nwheel 320 480 -100\ntap 320 430\npress 4");
    EXPECT_EQ(pressed, "084");
}

TEST_F(Widgets, APressFindsAColliderThroughTheCameraButNotThroughTheInterface) {
    struct Pickup : Component {
        void on_press() override { ++presses; }
        int presses = 0;
    };
    Object& eye = make();
    eye.position = {1000, 500};
    eye.add<Camera>().zoom = 2;
    Object& thing = make();
    thing.position = {1160, 740};
    thing.add<Collider>(Vec2{20, 20});
    const auto& pickup = thing.add<Pickup>();

    // The camera's position is the corner of the picture: (1160 - 1000) * 2 = 320 and (740 - 500)
    // * 2 = 480. The half width of 10 becomes 20 on screen, so 338 hits and 342 misses.
    run("tap 338 480\ntap 342 480");
    EXPECT_EQ(pickup.presses, 1);
    thing.position.x = 990;
    run("tap -20 480");
    EXPECT_EQ(pickup.presses, 1) << "the bar beside a wide window is no part of the world";
    thing.position.x = 1160;
    Object& window = button(canvas, "close", {100, 100});
    // The window is gone by the time the tap has been handled, so what lies under the finger must
    // be settled when the touch begins.
    window.get<Button>()->action.run = [&] { window.set_active(false); };
    run("tap 320 480");
    EXPECT_EQ(pickup.presses, 1);
    EXPECT_TRUE(input.touches().at(0).over_interface) << "the tap that closes a window is not a tap on the world";
}

TEST_F(Widgets, ARowSharesOutWhatItsFixedChildrenLeave) {
    Object& row = add_row(canvas, {400, 100}, {.gap = 10, .padding = 20});
    Object& fixed = add_box(row, {40, 30});
    Object& one = add_box(row, kFillBoth);
    Object& two = add_box(row, {2 * kFill, 10});
    // Of 400, the padding takes 40, the fixed box 40 and the gaps 20. The remaining 300 are shared
    // one to two, as 100 and 200. With the last box hidden a gap goes too, leaving 310.
    arrange_layouts();
    EXPECT_EQ(fixed.position, Vec2(-160, 0));
    EXPECT_EQ(one.size(), Vec2(100, 60));
    EXPECT_EQ(two.position, Vec2(80, 0));
    two.set_active(false);
    arrange_layouts();
    EXPECT_EQ(one.size().x, 310);
}

// The text's lines, as they are set.
std::vector<std::string> lines_of(const Typeset& set) {
    std::vector<std::string> lines;
    std::optional<float> baseline;
    for (const Glyph& glyph : set.glyphs) {
        if (glyph.character == U'\n') continue;
        // A space where a line breaks stands on neither line.
        if (glyph.character == U' ' && glyph.pen == Vec2{}) continue;
        // A change of baseline starts a new line. The baseline is empty at first, so the first
        // glyph starts one as well.
        if (glyph.pen.y != baseline) lines.emplace_back();
        baseline = glyph.pen.y;
        lines.back() += encode_utf8(std::u32string(1, glyph.character));
    }
    for (std::string& line : lines) line = trimmed(line);
    return lines;
}

TEST_F(Widgets, TextWrapsShrinksAndOwnsUpWhenItCannotFit) {
    const auto set = [](const char* text, Vec2 box) { return typeset(text, centred(30), box); };
    const Typeset orphan = set("Sea bass a", {145, 100});
    EXPECT_LT(orphan.size, 30);
    EXPECT_EQ(lines_of(orphan), (std::vector<std::string>{"Sea bass a"})) << "a last letter is not left alone";
    const Typeset kept = set("Tuna a", {60, 100});
    EXPECT_EQ(lines_of(kept), (std::vector<std::string>{"Tuna", "a"}))
        << "nor shrunk for far beyond what takes it back";
    EXPECT_GT(kept.size, 24);

    // A single word has no place to break, so it has to shrink until it is at most 120 wide.
    const Typeset word = set("Unbreakable", {120, 200});
    EXPECT_TRUE(word.fits && word.size < 30 && word.bounds.size().x <= 120);

    // The colour tags vanish and colour the A alone, while the unsupported <b> stays as three
    // plain letters: 1 + 1 + 3 + 1 = 6 glyphs.
    const Typeset tagged = set("1<color=#FF0000>A</color><b>똠", {});
    ASSERT_EQ(tagged.glyphs.size(), 6u);
    EXPECT_EQ(tagged.glyphs[1].color, kRed);
    EXPECT_FALSE(tagged.glyphs[2].color);
    EXPECT_TRUE(take_defects().empty());

    // A text that does not fit its label is noted as a defect, and the next script line fails
    // because of it.
    add_label(canvas, {60, 20}, centred(30)).set_text("far too many words for it");
    EXPECT_THROW(run("wait 0"), std::runtime_error);
}

// Japanese breaks between phrases, Korean and English at spaces, and a line that can end with its sentence does,
// unless that takes another line.
TEST_F(Widgets, LinesBreakWhereAReaderExpects) {
    struct Case {
        const char* text;
        float size;
        float width;  // in letters of that size
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"1階・小型魚工場の取引先を確保しよう！", 24, 14.3f, {"1階・小型魚工場の取引先を", "確保しよう！"}},
        {"休暇で釣りに来たはずが、魚工場を始めてしまった男。休暇はまだ続いていると言い張る。",
         22,
         13.4f,
         {"休暇で釣りに来たはずが、", "魚工場を始めてしまった男。", "休暇はまだ続いていると", "言い張る。"}},
        {"納品テストに合格すると、取引先の船が箱を買いに来ます。",
         20,
         15.4f,
         {"納品テストに合格すると、", "取引先の船が箱を買いに来ます。"}},
        {"頭の光で獲物をおびき寄せ、近づいたとたんに丸のみする。",
         22,
         22.5f,
         {"頭の光で獲物をおびき寄せ、近づいたとたんに", "丸のみする。"}},
        {"釣り人のレベルを上げると稼ぎが増えます", 22, 16.6f, {"釣り人のレベルを上げると稼ぎが", "増えます"}},
        {"工場のすべての階に取引先を見つけましょう", 22, 17.5f, {"工場のすべての階に取引先を", "見つけましょう"}},
        {"地球を釣っちゃった？", 20, 9.5f, {"地球を", "釣っちゃった？"}},
        {"最後まで見ると報酬がもらえます。途中で閉じるともらえません",
         20,
         26,
         {"最後まで見ると報酬がもらえます。", "途中で閉じるともらえません"}},
        {"끝까지 보면 보상을 받습니다. 먼저 닫으면 받을 수 없습니다",
         20,
         15,
         {"끝까지 보면 보상을 받습니다.", "먼저 닫으면 받을 수 없습니다"}},
        {"Watch to the end for your reward. Closing early earns nothing.",
         20,
         26,
         {"Watch to the end for your reward.", "Closing early earns nothing."}},
        {"Came here for a fishing holiday and started a fish factory instead. He insists that he is still on holiday.",
         22,
         13.1f,
         {"Came here for a fishing", "holiday and started a fish", "factory instead. He insists",
          "that he is still on holiday."}},
        // A phrase too long for any line breaks inside, but never before a small kana or a long vowel mark.
        {"ショッピングセンター", 30, 3.2f, {"ショッ", "ピング", "セン", "ター"}},
    };
    for (const Case& c : cases) {
        // The width is given in letters so that a case keeps its meaning at another size: 14.3
        // letters at size 24 are 343.2 units.
        const Typeset set = typeset(c.text, flush_left(c.size), {c.width * c.size, 0});
        EXPECT_EQ(lines_of(set), c.lines) << c.text;
    }
    EXPECT_TRUE(take_defects().empty());
}

TEST_F(Widgets, AFieldTakesWholeCharactersAndNoControls) {
    Object& box = spawn({"field", [](Object& self) { self.add<InputField>().label = self.add<Text>(); }}, &canvas);
    // The line feed, the stray byte and the direction mark are left out. Backspace then removes 주
    // as a whole, though it takes three bytes, and the second composition replaces the first.
    input.feed_text("a\n\xff진주\u202e");
    input.feed_edit_key(EditKey::Backspace);
    input.feed_composition("ㅎ");
    input.feed_composition("하");
    EXPECT_EQ(box.get<InputField>()->text(), "a진하");

    box.set_active(false);
    box.set_active(true);
    // Hiding the field leaves the unfinished 하 in place as ordinary text, so Backspace removes it
    // and 진 stays.
    input.feed_edit_key(EditKey::Backspace);
    EXPECT_EQ(box.get<InputField>()->text(), "a진") << "a syllable left unfinished must not deafen the field";
}

TEST_F(Widgets, APictureShowsWhatIsInFrontWithinItsClipAndFill) {
    wear_skin(add_box(canvas, kScreenSize), "white", kBlack);
    Object& window = add_box(canvas, {200, 100});
    window.clips = true;
    // The window covers x 220 to 420 and y 430 to 530. Half filled, the red reaches x 320, so 330
    // stays black; at y 420 it is cut off by the window.
    wear_skin(add_box(window, {200, 400}), "white", kRed).fill = 0.5f;
    const Bitmap picture = game.picture();
    EXPECT_EQ(picture.at(310, 480).r, 255);
    EXPECT_EQ(picture.at(330, 480).r, 0);
    EXPECT_EQ(picture.at(310, 420).r, 0);
}

TEST_F(Widgets, ABodyIsDrawnMovingEvenlyWithoutItsPlaceBeingTouched) {
    Object& thing = add_box(canvas, {10, 10});
    wear_skin(thing, "white", kRed);
    thing.add<Body>().velocity = {600, 0};
    for (int frame = 1; frame <= 12; ++frame) {
        game.frames(1);
        const Vec2 place = thing.position;
        const Bitmap picture = game.picture();
        // At 600 a second the box moves 10 a frame and covers 315 to 325 plus that distance. Red
        // at both points means the drawing is at most a pixel or two from even motion.
        EXPECT_EQ(picture.at(316 + 10 * frame, 480).r, 255) << frame;
        EXPECT_EQ(picture.at(323 + 10 * frame, 480).r, 255) << frame;
        EXPECT_EQ(thing.position, place);
    }
}

}  // namespace
}  // namespace pier
