// A running game with a factory in it.
#pragma once

#include "buildings/factory/factory_manager.h"
#include "buildings/factory/staff_manager.h"
#include "core/game_var.h"
#include "support/game_test.h"
#include "ui/story/dialogue_window.h"

namespace pier {

class FactoryTest : public GameTest {
protected:
    static std::string given(const std::string& key, int value) {
        return "given " + key + " " + std::to_string(value) + "\n";
    }

    // Floors 1 to `top` stand, with all their tables.
    static std::string floors_up_to(int top) {
        std::string script = given("FIRST_STORAGE_fULL", 1);
        for (int floor = 1; floor <= top; ++floor) {
            const std::string number = std::to_string(floor);
            script += given("FACTORY_" + number + "F", 1) + given("F" + number + "_LV_F", 4);
        }
        return script;
    }

    // So many small fish, and no more: the fishers' catch is turned away.
    static std::string small_fish(int count) {
        return given("storage_small", count) + given("storage_total", count) + given("storage_accept_small", 0);
    }

    static Object& part(const std::string& path) { return *the<factory_manager>().object().find(path); }

    // The number of the dialogue on show, or -1.
    static int dialogue() {
        const pop_convers* window = find_first<pop_convers>();
        return window ? window->convers_sort : -1;
    }
};

}  // namespace pier
