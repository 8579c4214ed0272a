/*
 * Runs the game engine in this process on a simulated clock, with services that record or simulate
 * the outside world. Commands feed input and then run frames, and it is in the frames that the
 * game reacts. The engine exists only while the game runs, whereas the store stays open between
 * launches so that saves can be prepared. Services and GameVar are global, so one Playtest at a
 * time can own them.
 */
#include "playtest/playtest.h"

#include <cstdlib>

#include "core/fx/sound_manager.h"
#include "core/integrity_store.h"
#include "core/save_table.h"
#include "core/settings_file.h"
#include "core/text/localization.h"
#include "core/title.h"
#include "engine/defects.h"
#include "engine/input.h"
#include "engine/random.h"
#include "platform/asset_dir.h"
#include "platform/offscreen.h"
#include "platform/sqlite_store.h"
#include "playtest/sight.h"
#include "scene/game_scene.h"

namespace pier {
namespace {

constexpr int kFinger = 0;

void report_missing_sound(std::string_view name) {
    report_defect("missing sound " + std::string(name));
}

// A key without Korean in it, such as a number or "???", reads the same in every language.
void report_missing_translation(std::string_view key) {
    if (has_hangul(key)) report_defect("missing translation of " + std::string(key));
}

}  // namespace

std::filesystem::path make_temporary_folder() {
    // mkdtemp writes the final name over the X's, so it needs a string of its own to change.
    std::string name = std::filesystem::temp_directory_path() / "pearl-pier-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    return name;
}

// The renderer must exist before services points to it, and the save folder must be known before
// the store opens.
Playtest::Playtest(std::optional<std::filesystem::path> save_dir, std::uint64_t seed)
    : audio(asset_dir() / "audio"), owns_save_dir_(!save_dir), offscreen_(std::make_unique<Offscreen>(asset_dir())) {
    settings = load_settings(asset_dir() / "settings.toml");
    save_dir_ = save_dir ? *save_dir : make_temporary_folder();
    services = {.audio = &audio,
                .network = &network,
                .clock = &clock,
                .desktop = &desktop,
                .renderer = &offscreen_->renderer()};
    open_store();
    seed_random(seed);
    take_defects();
    GameVar = {};
}

// The engine goes first, while the store and services it may use still exist. The error code keeps
// a failed removal from throwing out of the destructor.
Playtest::~Playtest() {
    engine_.reset();
    store_.reset();
    services = {};
    std::error_code ignored;
    if (owns_save_dir_) std::filesystem::remove_all(save_dir_, ignored);
}

void Playtest::open_store() {
    // Closed before the new one is built; assignment alone would have both open on the same folder
    // for a moment.
    store_.reset();
    store_ = std::make_unique<SqliteStore>(save_dir_, judge_saved_game);
    services.store = store_.get();
}

Engine& Playtest::engine() {
    if (!engine_) throw std::runtime_error("the game is not running");
    return *engine_;
}

void Playtest::given(const std::string& key, const std::string& value) {
    if (engine_) throw std::runtime_error("the game is running");
    IntegrityStore::set_keys_from_settings();
    if (!store_saved_value(key, value)) throw std::runtime_error("cannot store '" + value + "' under " + key);
}

void Playtest::launch_empty() {
    if (engine_) throw std::runtime_error("the game is running");
    // Commits what `given` stored, so that a kill soon after launch does not lose it.
    store_->flush();
    // GameVar is global and would otherwise carry values over from the previous game.
    GameVar = {};
    engine_ = std::make_unique<Engine>();
}

void Playtest::launch() {
    // Must come before the engine exists, since `given` refuses to work on a running game.
    if (!language.empty()) given("lan", language);
    launch_empty();
    set_up_stage(stage());
    const auto run_until = [this](const auto& is_reached) {
        while (!is_reached()) {
            if (frame_count() > 100) throw std::runtime_error("the title did not come up");
            frames(1);
        }
    };
    SoundManager* sounds = SoundManager::GetInstance();
    sounds->unknown_sound.subscribe(*sounds, report_missing_sound);
    run_until([] { return find_first<Title>() != nullptr; });
    // Read only once the title exists, after the first frames have run.
    LocalizationManager* texts = LocalizationManager::Instance;
    texts->unknown_key.subscribe(*texts, report_missing_translation);
    run_until([] { return find_first<Title>()->LOAD; });
}

void Playtest::quit() {
    engine().quit();
    kill();
}

void Playtest::kill() {
    // Called for its check: it throws if there is nothing to kill.
    engine();
    engine_.reset();
    open_store();
}

void Playtest::frames(std::int64_t count) {
    constexpr int kFramesBetweenLooks = 20;
    engine();
    // The engine is tested at every turn because the quit below destroys it.
    for (std::int64_t i = 0; i < count && engine_; ++i) {
        // The clock moves first, so that the frame sees the new time.
        clock.advance(frame_seconds);
        engine_->run_frame(frame_seconds);
        // At 60 frames a second this looks three times a second. The list is dropped; the call is
        // made for the look itself.
        if (watches_texts && frame_count() % kFramesBetweenLooks == 0) visible_texts();
        if (engine_->is_quit_requested()) quit();
    }
}

void Playtest::wait(double seconds) {
    // Rounds to whole frames: 0.5 seconds at 1/60 is 30 frames, and less than half a frame is
    // none.
    frames(std::llround(seconds / frame_seconds));
}

void Playtest::tap(Vec2 point) {
    engine();
    input.feed_touch(kFinger, TouchPhase::Began, point);
    input.feed_touch(kFinger, TouchPhase::Ended, point);
    frames(2);
}

void Playtest::drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 12;
    engine();
    input.feed_touch(kFinger, TouchPhase::Began, from);
    frames(1);
    for (int step = 1; step <= kSteps && engine_; ++step) {
        input.feed_touch(kFinger, TouchPhase::Moved, mix(from, to, static_cast<float>(step) / kSteps));
        frames(1);
    }
    // Sent even if the game quit midway, so that the finger is not left down for the next launch.
    input.feed_touch(kFinger, TouchPhase::Ended, to);
    if (engine_) frames(1);
}

void Playtest::pinch(float pixels, Vec2 centre) {
    engine();
    input.feed_pinch(pixels, centre);
    frames(2);
}

void Playtest::back() {
    engine();
    input.feed_back_key(true);
    input.feed_back_key(false);
    frames(1);
}

void Playtest::type(const std::string& text) {
    engine();
    if (!input.focus) throw std::runtime_error("no text field is open");
    input.feed_text(text);
    frames(1);
}

void Playtest::press(const std::string& target) {
    engine();
    tap(reach_for(target));
}

void Playtest::away(double seconds) {
    // Paused before the clock moves, so that the game meets the whole gap on resuming.
    if (engine_) engine_->set_paused(true);
    clock.advance(seconds);
    if (!engine_) return;
    engine_->set_paused(false);
    frames(3);
}

Bitmap Playtest::picture() {
    return offscreen_->take_picture([&game = engine()] { game.draw(); });
}

}  // namespace pier
