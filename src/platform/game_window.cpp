#include "platform/game_window.h"

#include <algorithm>
#include <cstdlib>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/widgets/input_field.h"
#include "platform/links.h"

namespace pier {
namespace {

// The mouse and the space bar are fingers too; real ones are numbered after them.
enum Finger { kMouse, kSpaceBar, kFirstRealFinger };

SdlPtr<SDL_Window> open_window() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    constexpr int kRoomForTitleBar = 60;
    const float fitting = std::min(static_cast<float>(desktop.w) / kScreenSize.x,
                                   static_cast<float>(desktop.h - kRoomForTitleBar) / kScreenSize.y);
    // The natural size wherever it fits, unless the desktop's pixels are so fine that it would be a postage stamp.
    const Vec2 size = kScreenSize * (fitting >= 1.6f ? fitting * 0.85f : std::min(fitting, 1.0f));
    auto window = sdl_checked(
        SDL_CreateWindow("Pearl Pier", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        "cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), 240, 360);
    return window;
}

}  // namespace

GameWindow::Video::Video() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    // Finding no display, SDL falls back on a driver that shows nothing. Only someone who asks for it wants that.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_Quit();
        throw std::runtime_error("no display: start the game from a graphical desktop (X11 or Wayland)");
    }
    SDL_StopTextInput();
}

GameWindow::Video::~Video() {
    SDL_Quit();
}

GameWindow::GameWindow(const std::filesystem::path& assets)
    : window_(open_window()),
      target_(sdl_checked(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw")),
      renderer_(*target_, assets) {
    SDL_SetWindowIcon(window_.get(), Bitmap::load_png(assets / "sprites" / "app_icon.png").as_surface().get());
}

void GameWindow::pump_events(Engine& engine) {
    constexpr int kLongestSleepMs = 250;
    if (engine.is_paused()) SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: request_quit(); break;
            case SDL_WINDOWEVENT: on_window_event(event.window, engine); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: on_key(event.key); break;
            case SDL_TEXTINPUT: input.feed_text(event.text.text); break;
            case SDL_TEXTEDITING: input.feed_composition(event.edit.text); break;
            default: on_pointer_event(event);
        }
    }
    follow_text_focus();
}

void GameWindow::show_frame(Engine& engine) {
    renderer_.begin_frame();
    engine.draw();
    renderer_.end_frame();
}

void GameWindow::on_window_event(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return engine.set_paused(true);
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
    if (key == SDLK_SPACE && !event.repeat && !(down && input.focus)) {
        input.feed_touch(kSpaceBar, down ? TouchPhase::Began : TouchPhase::Ended, mouse_);
    }
    if (down && key == SDLK_BACKSPACE) input.feed_edit_key(EditKey::Backspace);
    if (down && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) input.feed_edit_key(EditKey::Enter);
}

void GameWindow::on_pointer_event(const SDL_Event& event) {
    const auto feed_finger = [&](TouchPhase phase) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_.get(), &width, &height);
        input.feed_touch(kFirstRealFinger + static_cast<int>(event.tfinger.fingerId & 0xFFFF), phase,
                         to_screen(Vec2{event.tfinger.x, event.tfinger.y} * Vec2(width, height)));
    };
    switch (event.type) {
        case SDL_MOUSEMOTION:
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
    if (static_cast<bool>(input.focus) == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!input.focus) return SDL_StopTextInput();
    // The input method shows its candidates beside this rectangle.
    const Object& field = input.focus->object();
    const SDL_Rect pixels = renderer_.screen_to_pixels(field.to_world().bounds_of(field.rect()));
    const auto points = [scale = pixels_per_point().x](int n) { return static_cast<int>(static_cast<float>(n) / scale); };
    SDL_Rect area{points(pixels.x), points(pixels.y), points(pixels.w), points(pixels.h)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

Vec2 GameWindow::pixels_per_point() const {
    SDL_Point points{1, 1}, pixels{1, 1};
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    SDL_GetRendererOutputSize(target_.get(), &pixels.x, &pixels.y);
    return Vec2(pixels.x, pixels.y) / Vec2(points.x, points.y);
}

Vec2 GameWindow::to_screen(Vec2 window_point) const {
    return renderer_.pixel_to_screen(window_point * pixels_per_point());
}

bool GameWindow::open_link(const std::string& url) {
    const bool opened = is_safe_link(url) && SDL_OpenURL(url.c_str()) == 0;
    if (!opened) log_error("cannot open the link " + url);
    return opened;
}

std::string GameWindow::language() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string code = locales && locales->language ? locales->language : "";
    return code == "ko" ? "Korean" : code == "ja" ? "Japanese" : "English";
}

void GameWindow::keep_screen_awake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace pier
