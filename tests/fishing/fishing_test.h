// The fixture of the catch loop's tests.
#pragma once

#include "core/game_var.h"
#include "fishing/fisher_manager.h"
#include "support/game_test.h"

namespace pier {

class FishingTest : public GameTest {
protected:
    // The `given` commands that hire the friends up to that slot.
    static std::string crew_up_to(int last_slot) {
        std::string given;
        for (int slot = 1; slot <= last_slot; ++slot) given += "given F_" + std::to_string(slot) + " 1\n";
        return given;
    }

    // Starts a game in which time fills no gauge, and nobody finds a pearl by luck.
    void begin_becalmed(const std::string& given = "") {
        begin(given);
        for (int floor = 1; floor <= kFloorCount; ++floor) manager().floor_speed(floor) = 0;
        for (FisherData& fisher : manager().fishers) fisher.currentGageTime = 0;
        GameVar.basePearlChance.fill(0);
        run("sounds");
    }

    static fisher_manager& manager() { return *fisher_manager::Instance; }
    static FisherData& fisher(int slot) { return manager().fishers[slot]; }

    // Fills the fisher's gauge and gives the coins of his catch.
    static BigInt catch_one(int slot) {
        const BigInt before = GameVar.COIN;
        manager().IncreaseGage(fisher(slot), 100);
        return GameVar.COIN - before;
    }

    // How often a sound was played since the last look.
    int times_heard(const std::string& sound) {
        std::istringstream heard(run("sounds"));
        int times = 0;
        for (std::string name; heard >> name;) times += name == sound;
        return times;
    }
};

}  // namespace pier
