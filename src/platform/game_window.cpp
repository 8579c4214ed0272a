/*
 * Carries SDL's events to the engine and its input, and the engine's frames to the display.
 * pump_events empties the event queue and then matches text input to the focused field; show_frame
 * wraps the engine's drawing between the renderer's begin and end. The mouse, the space bar and
 * fingers all become numbered touches at points of the game's screen, found by way of the
 * renderer's latest fit.
 */
#include "platform/game_window.h"

#include <csignal>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/widgets/input_field.h"
#include "platform/links.h"

namespace pier {
namespace {

// The mouse and the space bar are fingers too; real ones are numbered after them.
enum Finger { kMouse, kSpaceBar, kFirstRealFinger };

}  // namespace

GameWindow::GameWindow(const std::filesystem::path& assets) : renderer_(display_.rasteriser(), assets) {
    // SDL sees to SIGINT and SIGTERM. Closing the terminal, or the pipe that takes the log, must not lose play either.
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);  // nohup
    // Writing to a closed pipe then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    SDL_SetWindowIcon(display_.window(), Bitmap::load_png(assets / "sprites" / "app_icon.png").as_surface().get());
}

void GameWindow::pump_events(Engine& engine) {
    constexpr int kLongestSleepMs = 250;
    // With no event to fill in, SDL leaves the one that ended the wait in the queue for the loop
    // below. The limit lets a paused game still come round about four times a second.
    if (engine.is_paused()) SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: request_quit(); break;
            case SDL_WINDOWEVENT: on_window_event(event.window, engine); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: on_key(event.key); break;
            case SDL_TEXTINPUT: input.feed_text(event.text.text); break;
            case SDL_TEXTEDITING: input.feed_composition(event.edit.text); break;
            case SDL_TEXTEDITING_EXT:  // more than ten kana
                input.feed_composition(event.editExt.text);
                // SDL allocates this longer text for the receiver of the event, who must free it.
                // The shorter kind above lies within the event itself.
                SDL_free(event.editExt.text);
                break;
            default: on_pointer_event(event);
        }
    }
    // After the whole queue, as any of its events may have moved the focus.
    follow_text_focus();
}

void GameWindow::show_frame(Engine& engine) {
    // Before begin_frame, which reads the target's size to fit the screen into it.
    display_.follow_size();
    renderer_.begin_frame();
    engine.draw();
    renderer_.end_frame();
    display_.present();
}

void GameWindow::on_window_event(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return display_.redraw_all();
        case SDL_WINDOWEVENT_EXPOSED: return display_.show_all();
        case SDL_WINDOWEVENT_MINIMIZED: return engine.set_paused(true);
        // A minimised window can come back either way, so both end the pause.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return engine.set_paused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.set_focused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return engine.set_focused(false);
    }
}

void GameWindow::on_key(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input.feed_back_key(down);
    // Repeats are dropped, as a held key would begin its touch over and over. While a field has
    // the focus, a press is typing and no touch. A release passes even then, so that a touch begun
    // before the field took the focus still ends.
    if (key == SDLK_SPACE && !event.repeat && !(down && input.focus)) {
        input.feed_touch(kSpaceBar, down ? TouchPhase::Began : TouchPhase::Ended, mouse_);
    }
    // Repeats count here, so that holding the key goes on deleting.
    if (down && key == SDLK_BACKSPACE) input.feed_edit_key(EditKey::Backspace);
    if (down && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) input.feed_edit_key(EditKey::Enter);
}

void GameWindow::on_pointer_event(const SDL_Event& event) {
    const auto feed_finger = [&](TouchPhase phase) {
        // SDL gives a finger's place as shares of the window, so 0.5 in a window 800 wide is 400.
        int width = 0, height = 0;
        SDL_GetWindowSize(display_.window(), &width, &height);
        // SDL's finger numbers have 64 bits. The lowest 16 are kept, which fit an int, and are
        // moved past the mouse and the space bar: 5 becomes 7.
        input.feed_touch(kFirstRealFinger + static_cast<int>(event.tfinger.fingerId & 0xFFFF), phase,
                         to_screen(Vec2{event.tfinger.x, event.tfinger.y} * Vec2(width, height)));
    };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // Kept even when no button is down, because the wheel and the space bar act where the
            // mouse is.
            mouse_ = to_screen(Vec2(event.motion.x, event.motion.y));
            if (event.motion.state & SDL_BUTTON_LMASK) input.feed_touch(kMouse, TouchPhase::Moved, mouse_);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            mouse_ = to_screen(Vec2(event.button.x, event.button.y));
            return input.feed_touch(kMouse, event.button.state ? TouchPhase::Began : TouchPhase::Ended, mouse_);
        case SDL_MOUSEWHEEL: return input.feed_wheel(mouse_, event.wheel.preciseY);
        case SDL_FINGERDOWN: return feed_finger(TouchPhase::Began);
        case SDL_FINGERMOTION: return feed_finger(TouchPhase::Moved);
        case SDL_FINGERUP: return feed_finger(TouchPhase::Ended);
    }
}

void GameWindow::follow_text_focus() {
    // Runs after every pump, so it acts only when the focus and SDL disagree on whether text is
    // being typed.
    if (static_cast<bool>(input.focus) == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!input.focus) return SDL_StopTextInput();
    // The input method shows its candidates beside this rectangle.
    const Object& field = input.focus->object();
    const SDL_Rect pixels = renderer_.screen_to_pixels(field.to_world().bounds_of(field.rect()));
    // SDL wants the window's points and the renderer counts pixels: at 2 pixels a point, 301
    // becomes 150. The horizontal scale serves both directions.
    const auto points = [scale = display_.pixels_per_point().x](int n) {
        return static_cast<int>(static_cast<float>(n) / scale);
    };
    SDL_Rect area{points(pixels.x), points(pixels.y), points(pixels.w), points(pixels.h)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

Vec2 GameWindow::to_screen(Vec2 window_point) const {
    // Window points become the target's pixels first, as the renderer knows nothing of the
    // window's scale.
    return renderer_.pixel_to_screen(window_point * display_.pixels_per_point());
}

bool GameWindow::open_link(const std::string& url) {
    // A link that the check refuses never reaches SDL, and is logged just like one that SDL fails
    // to open.
    const bool opened = is_safe_link(url) && SDL_OpenURL(url.c_str()) == 0;
    if (!opened) log_error("cannot open the link " + url);
    return opened;
}

std::string GameWindow::language() const {
    // SDL returns null when it knows of no preference, and otherwise a list in a single block, the
    // most preferred first, which one SDL_free releases. Only that first language is looked at,
    // and anything but Korean or Japanese, or none at all, means English.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string code = locales && locales->language ? locales->language : "";
    return code == "ko" ? "Korean" : code == "ja" ? "Japanese" : "English";
}

void GameWindow::keep_screen_awake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace pier
