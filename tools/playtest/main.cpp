// playtest: the real game without a window, driven by commands. See docs/playtest.md.
#include <charconv>
#include <fstream>
#include <iostream>

#include "playtest/bot/bot.h"
#include "playtest/commands.h"
#include "playtest/monkey/monkey.h"

namespace pier {
namespace {

constexpr const char* kUsage =
    "usage: playtest [--save-dir DIR] [--seed N] [--language NAME] [--pictures DIR] [--bot | SCRIPT]\n"
    "       playtest --monkey ACTIONS [--seed N]\n";

// The defaults stand for an interactive run: with no script, bot or monkey, commands come from
// standard input. The fixed seed makes runs without --seed start alike.
struct Arguments {
    std::optional<std::filesystem::path> save_dir, picture_dir;
    std::string language;
    std::uint64_t seed = 1;
    // Optional, so that --monkey 0 differs from no --monkey at all.
    std::optional<std::uint64_t> monkey_actions;
    std::string script;
    bool bot = false;
    bool help = false;
};

std::uint64_t whole_number(const std::string& option, const std::string& text) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // An empty text, a minus sign and a number too large for 64 bits set the error; "12x" is
    // caught by the character at which parsing stopped. At a full match that character is the
    // string's closing zero.
    if (error != std::errc{} || *end != '\0') throw std::runtime_error(option + " needs a whole number");
    return number;
}

Arguments parse(const std::vector<std::string>& words) {
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Moves the loop's own index on, so the value is not read again as an option. It is taken
        // as it stands: after --save-dir even "--bot" is a directory. The reference word still
        // names the option in the error.
        const auto value = [&]() -> const std::string& {
            if (++i == words.size()) throw std::runtime_error(word + " needs a value");
            return words[i];
        };
        if (word == "--help") {
            arguments.help = true;
        } else if (word == "--bot") {
            arguments.bot = true;
        } else if (word == "--save-dir") {
            arguments.save_dir = value();
        } else if (word == "--pictures") {
            arguments.picture_dir = value();
        } else if (word == "--language") {
            arguments.language = value();
        } else if (word == "--seed") {
            arguments.seed = whole_number(word, value());
        } else if (word == "--monkey") {
            arguments.monkey_actions = whole_number(word, value());
        } else if (word.starts_with('-') || !arguments.script.empty()) {
            // Reached by an unknown option or by a second script.
            throw std::runtime_error("unexpected argument " + word);
        } else {
            arguments.script = word;
        }
    }
    return arguments;
}

// A script ends at its first error; standard input goes on.
int run_commands(Playtest& game, std::istream& commands, const std::string& script) {
    int number = 0;
    for (std::string line; std::getline(commands, line);) {
        // Blank lines and comments count too, so that the number in the error matches the script.
        ++number;
        if (strip_comment(line).empty()) continue;
        try {
            // Output appears only if the command succeeds, since a throw comes before anything is
            // written. The flush lets a program at the other end of a pipe read each answer before
            // it sends the next command.
            std::cout << run_command(game, line) << "ok" << std::endl;
        } catch (const std::runtime_error& error) {
            std::cout << "error: " << error.what() << std::endl;
            // An empty script name stands for standard input.
            if (script.empty()) continue;
            std::cerr << script << ':' << number << ": " << line << '\n';
            return 1;
        }
    }
    return 0;
}

int run(const Arguments& arguments) {
    if (arguments.help) {
        std::cout << kUsage;
        return 0;
    }
    // Returns before a Playtest is made, so the save directory, pictures and language have no
    // effect on the monkey. Likewise --bot goes before a script.
    if (arguments.monkey_actions) return run_monkey(*arguments.monkey_actions, arguments.seed);
    Playtest game(arguments.save_dir, arguments.seed);
    game.picture_dir = arguments.picture_dir;
    game.language = arguments.language;
    if (arguments.bot) return bot::play_through(game, arguments.seed, std::cout) ? 0 : 1;
    if (arguments.script.empty()) return run_commands(game, std::cin, "");
    std::ifstream script(arguments.script);
    if (!script) throw std::runtime_error("cannot read " + arguments.script);
    return run_commands(game, script, arguments.script);
}

}  // namespace
}  // namespace pier

// The exit status is 0 for success, 1 for a script or bot run that failed, and 2 for an exception
// that reached this point, such as a wrong argument or an unreadable script.
int main(int count, char** words) {
    try {
        return pier::run(pier::parse({words + 1, words + count}));
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 2;
    }
}
