#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/graphics/graphic.h"
#include "engine/graphics/survey.h"
#include "support/game_test.h"

namespace pier {
namespace {

// Writes its letter down each time it is drawn.
struct Mark : Graphic {
    Mark(std::string& drawn, char letter) : drawn(drawn), letter(letter) {}

    void draw(const Brush&) override { drawn += letter; }

    std::string& drawn;
    char letter;
};

class DrawingOrder : public EmptyStageTest {
protected:
    std::string drawn;

    Object& thing(Object& parent, std::optional<int> order, float depth) {
        Object& object = parent.add_child("thing");
        object.order = order;
        object.depth = depth;
        return object;
    }
    void mark(Object& object, char letter) { object.add<Mark>(drawn, letter); }
};

// Enough things, and enough of them alike, that a sort which shuffles equals would show it.
TEST_F(DrawingOrder, TheWorldComesFirstThenRisingOrderThenFallingDepthAndOtherwiseTheTree) {
    Object& canvas = ScreenCanvas::add_to(stage().scene(), "Canvas");
    mark(thing(canvas, -5, 0), 'Z');
    constexpr int kThings = 40;
    for (int i = 0; i < kThings; ++i) mark(thing(stage().scene(), i % 3, i % 2), static_cast<char>('0' + i));
    // A child takes its parent's order and adds to its depth, and is drawn after its parent when they tie.
    Object& parent = thing(stage().scene(), 1, 1);
    mark(parent, 'p');
    mark(thing(parent, {}, 0), 'c');
    mark(thing(parent, {}, -1), 'd');

    std::string expected;
    for (int order = 0; order < 3; ++order) {
        for (int depth = 1; depth >= 0; --depth) {
            for (int i = 0; i < kThings; ++i) {
                if (i % 3 == order && i % 2 == depth) expected += static_cast<char>('0' + i);
            }
            if (order == 1 && depth == 1) expected += "pc";
            if (order == 1 && depth == 0) expected += "d";
        }
    }
    game.picture();
    EXPECT_EQ(drawn, expected + "Z");

    // The same things in another order, frame after frame.
    parent.order = 3;
    std::erase_if(expected, [](char letter) { return letter == 'p' || letter == 'c' || letter == 'd'; });
    for (int frame = 0; frame < 2; ++frame) {
        drawn.clear();
        game.picture();
        EXPECT_EQ(drawn, expected + "pcdZ");
    }
}

// Each frame is put in order afresh, though it begins from the last frame's: a depth that passes another's, or comes
// to equal it, moves the thing at once.
TEST_F(DrawingOrder, AThingWhoseDepthChangesTakesItsNewPlaceInTheNextFrame) {
    Object& a = thing(stage().scene(), 0, 1);
    Object& b = thing(stage().scene(), 0, 2);
    Object& c = thing(stage().scene(), 0, 3);
    mark(a, 'a');
    mark(b, 'b');
    mark(c, 'c');
    const auto frame = [&] {
        drawn.clear();
        game.picture();
        return drawn;
    };
    EXPECT_EQ(frame(), "cba");
    a.depth = 2.5f;  // still between the others
    EXPECT_EQ(frame(), "cab");
    a.depth = 2;  // as deep as b: then the tree's order
    EXPECT_EQ(frame(), "cab");
    c.depth = 2;
    EXPECT_EQ(frame(), "abc");
    b.depth = 0;
    EXPECT_EQ(frame(), "acb");
}

// Orders and depths rank as the numbers do at their ends too; a depth of -0 ties with 0, and one that is not a number,
// of either sign, is drawn as the nearest of its order. A thing that comes or goes takes the others' ranks along.
TEST_F(DrawingOrder, EveryOrderAndDepthRanksAsItsNumberDoes) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    const struct {
        char letter;
        int order;
        float depth;
    } things[] = {{'a', -2, 0},        {'b', kLeast, 5},        {'c', 0, -0.0f},
                  {'d', 0, 0},         {'e', 0, std::nanf("")}, {'f', 0, -kInfinity},
                  {'g', 0, kInfinity}, {'h', kMost, 1},         {'i', 0, -1e-40f},
                  {'j', 0, 1e-40f},    {'l', 0, -std::nanf("")}};
    for (const auto& [letter, order, depth] : things) mark(thing(stage().scene(), order, depth), letter);
    game.picture();
    EXPECT_EQ(drawn, "bagjcdifelh");

    Object& late = thing(stage().scene(), 0, 0);
    mark(late, 'k');
    drawn.clear();
    game.picture();
    EXPECT_EQ(drawn, "bagjcdkifelh");
    late.destroy();
    drawn.clear();
    game.picture();
    EXPECT_EQ(drawn, "bagjcdifelh");
}

TEST_F(DrawingOrder, EachEnabledGraphicOfAnObjectDrawsInTheOrderItWasAdded) {
    Object& object = make();
    object.add<Component>();
    mark(object, 'a');
    object.add<Mark>(drawn, 'b').set_enabled(false);
    mark(object, 'c');
    game.picture();
    mark(object, 'd');  // on an object that is on show already
    game.picture();
    EXPECT_EQ(drawn, "acacd");
}

}  // namespace
}  // namespace pier
