// The bot's day: a round of chores, a look at the sea, and now and then a break. And the milestones that it passes.
#include "playtest/bot/bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <random>

#include "core/game_var.h"
#include "engine/log.h"
#include "fishing/boss_tug.h"
#include "playtest/bot/chores.h"
#include "playtest/bot/wishes.h"
#include "ui/story/dialogue_scripts.h"
#include "ui/story/dialogue_window.h"

namespace pier::bot {
namespace {

constexpr double kHour = 3600;
// Measured in hours of play, so the time between sittings does not count towards it.
constexpr double kHoursBeforeGivingUp = 60;

constexpr void (*kChores[])(Player&) = {
    set_auto_tap,         claim_mission, ask_for_permit, claim_daily_rubies, claim_achievements,
    watch_advertisements, go_shopping,   fight_boss,     win_client,
};

// An ending counts when it is told, not when its flag is set.
bool is_told(const UIManager& hub, int dialogue) {
    return hub.pop_convers->is_active() && hub.pop_convers->get<pop_convers>()->convers_sort == dialogue;
}

struct Milestone {
    const char* name;
    bool (*is_reached)(const UIManager&);
};

constexpr Milestone kMilestones[] = {
    {"first_hire", [](const UIManager&) { return GameVar.F_1; }},
    {"house_1", [](const UIManager&) { return GameVar.FLOOR_1F; }},
    {"client_1", [](const UIManager&) { return GameVar.FACTORY_1F_PASS; }},
    {"client_2", [](const UIManager&) { return GameVar.FACTORY_2F_PASS; }},
    {"client_3", [](const UIManager&) { return GameVar.FACTORY_3F_PASS; }},
    {"client_4", [](const UIManager&) { return GameVar.FACTORY_4F_PASS; }},
    {"ending_1", [](const UIManager& hub) { return is_told(hub, kFirstEnding); }},
    {"ending_2", [](const UIManager& hub) { return is_told(hub, kSecondEnding); }},
    {"complete", [](const UIManager&) { return GameVar.GAME_COMPLETE_PER == 100; }},
};

class Bot {
public:
    Bot(Playtest& game, std::uint64_t seed, std::ostream& out) : hands_(game), whims_(seed), out_(out) {
        // Hands calls this after every input and wait, so milestones are noted in the middle of a
        // chore as well. The endings need that, since is_told holds only while the dialogue is
        // active. The callback keeps the this pointer, so a Bot must stay where it was built.
        hands_.on_time_passed = [this] { note_milestones(); };
    }

    void play() {
        for (;;) {
            player_.start_game();
            // A sitting lasts 0.5 to 2.5 hours: a draw ending in 250 gives 0.5 + 2 * 0.25 = 1
            // hour, or 3600 seconds. The limit is tested between rounds only, so the last round
            // may run over it.
            const double break_time = hands_.seconds_played() + between(0.5, 2.5) * kHour;
            while (!ahead_.empty() && hands_.seconds_played() < break_time) make_a_round();
            if (ahead_.empty()) return;
            hands_.leave_for(between(0.1, 16) * kHour);
        }
    }

    // Also works when the first launch failed before the hub was found; then it tells only the
    // hours and the next milestone.
    std::string whereabouts() const {
        std::string text = fmt::format("after {:.2f} hours", hours());
        if (!ahead_.empty()) text += fmt::format(", short of {}", ahead_.front().name);
        if (!player_.hub) return text;
        return text + fmt::format(" ({} % complete, {} bosses, crew level {}; {})", GameVar.GAME_COMPLETE_PER,
                                  GameVar.boss_index, BossTugSystem::GetTotalFisherLevel(),
                                  describe_savings(*player_.hub));
    }

private:
    double hours() const { return hands_.seconds_played() / kHour; }

    // Not a standard distribution, whose results differ between libraries.
    double between(double low, double high) { return low + (high - low) * static_cast<double>(whims_() % 1000) / 1000; }

    // The wait at the end grows with the time played: 20 seconds up to 200 seconds of play, 120 at
    // 1200, and 300 from 3000 on.
    void make_a_round() {
        if (hours() > kHoursBeforeGivingUp) throw std::runtime_error("the game takes too long");
        for (const auto chore : kChores) {
            chore(player_);
            // A chore may leave a page or a prompt open, and the next one should start from a calm
            // screen.
            if (!player_.is_calm()) player_.settle();
        }
        // A new player looks into the shops all the time, an old hand every few minutes.
        watch_the_sea(player_, std::clamp(hands_.seconds_played() / 10, 20.0, 300.0));
    }

    void note_milestones() {
        // Each milestone is tested by itself, so a later one may be printed before an earlier one,
        // and its removal keeps it from being printed twice. The hub is already set here, because
        // start_game finds it before its first press.
        std::erase_if(ahead_, [this](const Milestone& milestone) {
            if (!milestone.is_reached(*player_.hub)) return false;
            out_ << fmt::format("{} {:.3f}", milestone.name, hours()) << std::endl;
            return true;
        });
    }

    Hands hands_;
    Player player_{hands_};
    std::mt19937_64 whims_;
    std::ostream& out_;
    std::vector<Milestone> ahead_{std::begin(kMilestones), std::end(kMilestones)};
};

}  // namespace

bool play_through(Playtest& game, std::uint64_t seed, std::ostream& out) {
    game.watches_texts = false;
    silence_info_log();
    Bot bot(game, seed, out);
    // Only std::runtime_error means stuck. Another kind of exception, such as std::out_of_range
    // from a price list, passes on to the caller.
    try {
        bot.play();
        return true;
    } catch (const std::runtime_error& error) {
        out << "stuck " << bot.whereabouts() << ": " << error.what() << std::endl;
        // There is no screen to save once the game has quit.
        if (game.picture_dir && game.is_running()) game.picture().save_png(*game.picture_dir / "stuck.png");
        return false;
    }
}

}  // namespace pier::bot
