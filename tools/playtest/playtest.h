// The real game without a window: its scenes, scripts, store and renderer, on simulated time.
#pragma once

#include <optional>

#include "engine/engine.h"
#include "platform/bitmap.h"
#include "playtest/simulated_services.h"

namespace pier {

class Offscreen;

std::filesystem::path make_temporary_folder();

// Every operation throws std::runtime_error when it cannot be done. Points are screen points, y up.
class Playtest {
public:
    // Without a folder the save is a fresh temporary one.
    explicit Playtest(std::optional<std::filesystem::path> save_dir = {}, std::uint64_t seed = 1);
    ~Playtest();

    SimulatedClock clock;
    SimulatedNetwork network{clock};
    RecordingAudio audio;
    RecordingDesktop desktop;
    float frame_seconds = 1.0f / 60;
    // Looks over the texts several times a second, to catch one that overflows only for a moment. It costs time.
    bool watches_texts = true;
    // When set, every launch is in this language, whatever the save says.
    std::string language;
    // Where the command `view` leaves its pictures.
    std::optional<std::filesystem::path> picture_dir;

    // While the game is not running: stores a value under its save key.
    void given(const std::string& key, const std::string& value);
    // Starts the game and runs until the title waits for its tap.
    void launch();
    // Starts the engine on an empty stage instead.
    void launch_empty();
    void quit();
    // Ends the game with no save; what the store had not committed is lost.
    void kill();
    bool is_running() const { return engine_ != nullptr; }
    Engine& engine();

    // These stop early, without an error, when the game quits by itself.
    void frames(std::int64_t count);
    void wait(double seconds);

    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    void pinch(float pixels, Vec2 centre = kScreenSize / 2.0f);
    void back();
    void type(const std::string& text);
    void press(const std::string& target);
    // Pauses the application, moves the clocks on and resumes it. With the game not running, only moves the clocks.
    void away(double seconds);

    Bitmap picture();

    const std::filesystem::path& save_dir() const { return save_dir_; }

private:
    void open_store();

    std::filesystem::path save_dir_;
    bool owns_save_dir_;
    std::unique_ptr<Offscreen> offscreen_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace pier
