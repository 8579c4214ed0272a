/*
 * Splits a budget of actions into games and plays each in a forked child, whose save, script and
 * log go into one temporary folder. The child files a step, runs it and audits the state; the
 * parent waits and, on failure, prints script and log as one replayable text. The first failure
 * ends the run with status 1.
 */
#include "playtest/monkey/monkey.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>

#include "engine/log.h"
#include "playtest/commands.h"
#include "playtest/monkey/invariants.h"
#include "playtest/monkey/whims.h"

namespace pier {
namespace {

namespace fs = std::filesystem;

// Short games keep a failure's script short.
constexpr std::uint64_t kActionsInAGame = 1000;
constexpr unsigned kSecondsUntilHung = 300;

// Each step is on file before it is taken, so that the script outlives a crash.
void play(std::uint64_t actions, std::uint64_t seed, const fs::path& folder) {
    std::ofstream script(folder / "script");
    Playtest game(folder / "save", seed);
    game.watches_texts = false;
    const auto take = [&](const std::string& step) {
        script << step << std::endl;
        // Re-arms the timer at each step; SIGALRM is not caught here, so a step that hangs kills
        // the child.
        alarm(kSecondsUntilHung);
        run_command(game, step);
        try {
            audit();
        } catch (const std::runtime_error&) {
            // Filed only on failure, so that the replay runs the check that threw.
            script << "audit" << std::endl;
            throw;
        }
    };

    Whims whims(seed);
    for (const std::string& step : whims.pick_save()) take(step);
    while (actions > 0) {
        // A burst is cut short when the budget runs out or the game quits.
        for (const std::string& step : whims.next(game)) {
            take(step);
            if (--actions == 0 || !game.is_running()) break;
        }
    }
    // These steps are outside the budget. If the game quits while settling, it is launched and
    // settled again.
    do {
        if (!game.is_running()) take("launch");
        take("settle");
    } while (!game.is_running());
}

[[noreturn]] void play_and_exit(std::uint64_t actions, std::uint64_t seed, const fs::path& folder) {
    if (!std::freopen((folder / "log").c_str(), "w", stderr)) std::exit(2);
    silence_info_log();
    try {
        play(actions, seed, folder);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << std::endl;
        std::exit(1);
    }
    // Returning instead would let the child carry on with the parent's loop.
    std::exit(0);
}

// Every game has a process of its own: it may crash, and it starts as clean as its replay will.
bool survives(std::uint64_t actions, std::uint64_t seed, const fs::path& folder) {
    const pid_t child = fork();
    if (child == 0) play_and_exit(actions, seed, folder);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) throw std::runtime_error("cannot start a game");
    // This is the raw wait status: zero means a normal exit with code 0, not a signal.
    if (status == 0) return true;

    std::cout << fmt::format("# Replay with: playtest --seed {} THIS_FILE\n", seed);
    std::cout << std::ifstream(folder / "script").rdbuf();
    std::ifstream log(folder / "log");
    for (std::string line; std::getline(log, line);) std::cout << "# " << line << '\n';
    if (WIFSIGNALED(status)) {
        std::cout << "# error: " << (WTERMSIG(status) == SIGALRM ? "the game hangs" : strsignal(WTERMSIG(status)))
                  << '\n';
    }
    return false;
}

}  // namespace

int run_monkey(std::uint64_t actions, std::uint64_t seed) {
    std::mt19937_64 seeds(seed);
    for (std::uint64_t done = 0; done < actions; done += kActionsInAGame) {
        const fs::path folder = make_temporary_folder();
        // A budget of 2500 gives games of 1000, 1000 and 500 actions.
        const bool is_sound = survives(std::min(actions - done, kActionsInAGame), seeds() >> 32, folder);
        fs::remove_all(folder);
        if (!is_sound) return 1;
    }
    std::cout << fmt::format("# {} actions broke nothing\n", actions);
    return 0;
}

}  // namespace pier
