#include "scene/kit/widgets.h"
#include "engine/defects.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/survey.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/widgets/input_field.h"
#include "support/game_test.h"

namespace pier {
namespace {

class Widgets : public EmptyStageTest {
protected:
    Object& canvas = ScreenCanvas::add_to(stage().scene(), "Canvas");
    std::string pressed;

    Object& button(Object& parent, const std::string& name, Vec2 size) {
        return add_button(parent, size, {name, [=, this] { pressed += name; }}).object();
    }
};

TEST_F(Widgets, OnlyTheForemostBlockerTakesATap) {
    Object& raised = button(canvas, "a", {100, 100});
    button(canvas, "b", {100, 100});
    run("tap 320 480");
    raised.order = 1;
    run("tap 320 480\ntap 320 420");
    EXPECT_EQ(pressed, "ba");

    Object& cover = add_lock_cover(raised);
    run("tap 320 480");
    EXPECT_THROW(run("press a"), std::runtime_error);
    cover.set_active(false);
    run("drag 320 480 320 300\npress a");
    EXPECT_EQ(pressed, "baa");
}

TEST_F(Widgets, TapsMeetAButtonWhereItComesToRestWhateverItsSqueeze) {
    // A picture taken while a window springs open leaves its squeeze behind until the next picture.
    Object& window = canvas.add_child("window").set_size({300, 300});
    window.squeeze = 0.5f;
    button(window, "a", {100, 100}).pin(kTopRight);
    run("tap 460 340\npress a");
    EXPECT_EQ(pressed, "aa");
}

TEST_F(Widgets, AListClipsItsRowsAndADragScrollsWithoutPressing) {
    Object& rows = add_list(canvas, {200, 200}, 0);
    for (int i = 0; i < 10; ++i) button(rows, std::to_string(i), {kFill, 100});
    run("tap 320 430\ntap 320 640");
    EXPECT_EQ(pressed, "0");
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

    run("tap 338 480\ntap 342 480");
    EXPECT_EQ(pickup.presses, 1);
    thing.position.x = 990;
    run("tap -20 480");
    EXPECT_EQ(pickup.presses, 1) << "the bar beside a wide window is no part of the world";
    thing.position.x = 1160;
    Object& window = button(canvas, "close", {100, 100});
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
    arrange_layouts();
    EXPECT_EQ(fixed.position, Vec2(-160, 0));
    EXPECT_EQ(one.size(), Vec2(100, 60));
    EXPECT_EQ(two.position, Vec2(80, 0));
    two.set_active(false);
    arrange_layouts();
    EXPECT_EQ(one.size().x, 310);
}

TEST_F(Widgets, TextWrapsShrinksAndOwnsUpWhenItCannotFit) {
    const auto set = [](const char* text, Vec2 box) { return typeset(text, centred(30), box); };
    const Typeset japanese = set("あいうえ。かき", {125, 100});
    EXPECT_EQ(japanese.size, 30);
    EXPECT_LT(japanese.glyphs[3].pen.y, japanese.glyphs[2].pen.y) << "a full stop may not open a line";
    const Typeset orphan = set("あいうえお", {125, 100});
    EXPECT_LT(orphan.size, 30);
    EXPECT_EQ(orphan.glyphs[4].pen.y, orphan.glyphs[0].pen.y) << "a last character is not left alone on its line";
    EXPECT_EQ(set("あい", {40, 100}).size, 30) << "nor shrunk for far beyond what takes it back";

    const Typeset word = set("Unbreakable", {120, 200});
    EXPECT_TRUE(word.fits && word.size < 30 && word.bounds.size().x <= 120);

    const Typeset tagged = set("1<color=#FF0000>A</color><b>똠", {});
    ASSERT_EQ(tagged.glyphs.size(), 6u);
    EXPECT_EQ(tagged.glyphs[1].color, kRed);
    EXPECT_FALSE(tagged.glyphs[2].color);
    EXPECT_TRUE(take_defects().empty());

    add_label(canvas, {60, 20}, centred(30)).set_text("far too many words for it");
    EXPECT_THROW(run("wait 0"), std::runtime_error);
}

TEST_F(Widgets, AFieldTakesWholeCharactersAndNoControls) {
    Object& box = spawn({"field", [](Object& self) { self.add<InputField>().label = self.add<Text>(); }}, &canvas);
    input.feed_text("a\n\xff진주\u202e");
    input.feed_edit_key(EditKey::Backspace);
    input.feed_composition("ㅎ");
    input.feed_composition("하");
    EXPECT_EQ(box.get<InputField>()->text(), "a진하");

    box.set_active(false);
    box.set_active(true);
    input.feed_edit_key(EditKey::Backspace);
    EXPECT_EQ(box.get<InputField>()->text(), "a진") << "a syllable left unfinished must not deafen the field";
}

TEST_F(Widgets, APictureShowsWhatIsInFrontWithinItsClipAndFill) {
    wear_skin(add_box(canvas, kScreenSize), "white", kBlack);
    Object& window = add_box(canvas, {200, 100});
    window.clips = true;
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
        EXPECT_EQ(picture.at(316 + 10 * frame, 480).r, 255) << frame;
        EXPECT_EQ(picture.at(323 + 10 * frame, 480).r, 255) << frame;
        EXPECT_EQ(thing.position, place);
    }
}

}  // namespace
}  // namespace pier
