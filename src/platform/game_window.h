// The window of the shipped game: shows its pictures and turns the desktop's events into the engine's.
#pragma once

#include "engine/engine.h"
#include "engine/services/desktop.h"
#include "platform/display.h"
#include "platform/drawing/quad_renderer.h"

namespace pier {

class GameWindow final : public Desktop {
public:
    // Throws std::runtime_error when there is no display or the assets cannot be read.
    explicit GameWindow(const std::filesystem::path& assets);

    Renderer& renderer() { return renderer_; }

    // Feeds the engine all that has happened since the last call. While the game is paused, first sleeps until
    // something does. Closing the window, SIGINT, SIGTERM and SIGHUP request a quit.
    void pump_events(Engine& engine);
    void show_frame(Engine& engine);

    bool open_link(const std::string& url) override;
    std::string language() const override;
    void keep_screen_awake(bool awake) override;

private:
    void on_window_event(const SDL_WindowEvent& event, Engine& engine);
    void on_key(const SDL_KeyboardEvent& event);
    void on_pointer_event(const SDL_Event& event);
    void follow_text_focus();
    Vec2 to_screen(Vec2 window_point) const;

    Display display_;
    QuadRenderer renderer_;
    Vec2 mouse_ = kScreenSize / 2.0f;
};

}  // namespace pier
