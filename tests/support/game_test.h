// The fixture of every test that runs frames: the real game, or an empty stage, in a playtest.
#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "engine/stage.h"
#include "playtest/commands.h"

namespace pier {

class GameTest : public testing::Test {
protected:
    Playtest game;

    // Runs playtest commands, one a line, and gives what they print. The first error ends the test.
    std::string run(const std::string& script) {
        std::string output;
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            try {
                output += run_command(game, line);
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(strip_comment(line) + ": " + error.what());
            }
        }
        return output;
    }

    // Starts a game that is past the opening, the tutorial and the small missions, after the `given` commands,
    // and taps the title away.
    void begin(const std::string& given = "") {
        run("given SEE_STORY_START 1\ngiven COMPLETE_TUTO 1\ngiven SMALL_MISSION_INDEX 7\n" + given);
        relaunch();
    }

    void relaunch() { run("launch\npress title_touch\nwait 1"); }

    // The scene's one component of a type, shown or hidden.
    template <class T>
    static T& the() {
        return *Handle<T>(stage().root().get_below<T>());
    }
};

// An engine with nothing on its stage.
class EmptyStageTest : public GameTest {
protected:
    EmptyStageTest() { game.launch_empty(); }

    // Builds an object and puts it on the stage.
    static Object& make(Builder build = [](Object&) {}) { return spawn({"thing", std::move(build)}); }
};

}  // namespace pier
