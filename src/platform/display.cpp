#include "platform/display.h"

#include <algorithm>
#include <cstdlib>

#include "engine/log.h"

namespace pier {
namespace {

SdlPtr<SDL_Window> open_window(Uint32 flags) {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    constexpr int kRoomForTitleBar = 60;
    const float fitting = std::min(static_cast<float>(desktop.w) / kScreenSize.x,
                                   static_cast<float>(desktop.h - kRoomForTitleBar) / kScreenSize.y);
    // The natural size wherever it fits, unless the desktop's pixels are so fine that it would be a postage stamp.
    const Vec2 size = kScreenSize * (fitting >= 1.6f ? fitting * 0.85f : std::min(fitting, 1.0f));
    auto window = sdl_checked(
        SDL_CreateWindow("Pearl Pier", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        "cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), 240, 360);
    return window;
}

bool equals(const char* text, std::string_view other) {
    return text && text == other;
}

}  // namespace

Display::Video::Video() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    // Finding no display, SDL falls back on a driver that shows nothing. Only someone who asks for it wants that.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_Quit();
        throw std::runtime_error("no display: start the game from a graphical desktop (X11 or Wayland)");
    }
    SDL_StopTextInput();
}

Display::Video::~Video() {
    SDL_Quit();
}

Display::Display() {
    if (!equals(SDL_GetHint(SDL_HINT_RENDER_DRIVER), "software")) {
        try {
            SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
            window_ = open_window(SDL_WINDOW_OPENGL);
            constexpr Uint32 kFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
            gpu_.emplace(sdl_checked(SDL_CreateRenderer(window(), -1, kFlags), "cannot make a renderer"));
            return;
        } catch (const std::runtime_error& error) {
            log_warning(std::string("Drawing without OpenGL: ") + error.what());
            window_.reset();
        }
    }
    // X11 takes pixels as they are, but left to itself SDL would load OpenGL to hand them over.
    if (equals(SDL_GetCurrentVideoDriver(), "x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = open_window(0);
    if (!SDL_GetWindowSurface(window())) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    follow_size();
}

Rasteriser& Display::rasteriser() {
    if (gpu_) return *gpu_;
    return cpu_;
}

Vec2 Display::pixels_per_point() const {
    SDL_Point points{1, 1};
    SDL_GetWindowSize(window(), &points.x, &points.y);
    const SDL_Point pixels = gpu_ ? gpu_->size() : cpu_.size();
    return Vec2(pixels.x, pixels.y) / Vec2(points.x, points.y);
}

void Display::follow_size() {
    const SDL_Surface* surface = gpu_ ? nullptr : SDL_GetWindowSurface(window());
    if (!surface || (surface->w == cpu_.target.width && surface->h == cpu_.target.height)) return;
    cpu_.target = Bitmap(surface->w, surface->h);
}

void Display::present() {
    if (gpu_) return gpu_->present();
    const auto picture = cpu_.target.as_surface();
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(picture.get(), nullptr, SDL_GetWindowSurface(window()), nullptr);
    SDL_UpdateWindowSurface(window());
}

}  // namespace pier
