#include "platform/display.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <utility>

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

// Without one, OpenGL could only draw on the processor, and loading it would cost memory for nothing.
bool has_graphics_device() {
    std::error_code error;
    for (const auto& device : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (device.path().filename().string().starts_with("card")) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", error);
}

// What draws for an OpenGL renderer, as its driver names it; or the renderer's own name.
std::string graphics_card(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get_string && SDL_GL_GetCurrentContext() ? get_string(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : info.name ? info.name : "an unknown renderer";
}

bool equals(const char* text, std::string_view other) {
    return text && text == other;
}

}  // namespace

bool is_on_the_processor(std::string renderer) {
    std::ranges::transform(renderer, renderer.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::string_view kOnProcessor[] = {"llvmpipe", "softpipe", "swrast", "software"};
    return std::ranges::any_of(kOnProcessor,
                               [&](std::string_view name) { return renderer.find(name) != std::string::npos; });
}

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
    const char* const asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (equals(asked, "software")) {
        log_info("Drawing on the processor, as SDL_RENDER_DRIVER asks");
    } else if (!asked && !has_graphics_device()) {
        log_info("Drawing on the processor: there is no graphics card");
    } else if (open_for_opengl(asked != nullptr)) {
        return;
    }
    // X11 takes pixels as they are, but left to itself SDL would load OpenGL to hand them over.
    if (equals(SDL_GetCurrentVideoDriver(), "x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = open_window(0);
    if (!SDL_GetWindowSurface(window())) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    follow_size();
}

bool Display::open_for_opengl(bool even_on_the_processor) {
    try {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window_ = open_window(SDL_WINDOW_OPENGL);
        constexpr Uint32 kFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
        auto renderer = sdl_checked(SDL_CreateRenderer(window(), -1, kFlags), "cannot make a renderer");
        const std::string card = graphics_card(renderer.get());
        // A card may still leave OpenGL to a driver on the processor, which spends more of it than the game's own
        // drawing does, over many threads and much memory.
        if (!is_on_the_processor(card) || even_on_the_processor) {
            log_info("Drawing with OpenGL on " + card);
            gpu_.emplace(std::move(renderer));
            return true;
        }
        log_info("Drawing on the processor: OpenGL here is only " + card);
    } catch (const std::runtime_error& error) {
        log_warning(std::string("Drawing without OpenGL: ") + error.what());
    }
    gpu_.reset();
    window_.reset();
    return false;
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
    if (gpu_) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window());
    if (!surface) return;
    // A window's pixels keep the last frame's picture, until SDL makes them anew for a new size.
    const bool is_kept = is_picture_kept_ && surface == surface_;
    is_picture_kept_ = true;
    surface_ = surface;
    // The game draws straight into the window's pixels where they are laid out as its own are.
    const Uint32 format = surface->format->format;
    const bool is_like_bitmap = (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) &&
                                surface->pitch % sizeof(Bitmap::Pixel) == 0 && !SDL_MUSTLOCK(surface);
    if (is_like_bitmap) {
        cpu_.draw_into(Canvas(static_cast<Bitmap::Pixel*>(surface->pixels), surface->w, surface->h,
                              surface->pitch / static_cast<int>(sizeof(Bitmap::Pixel))),
                       is_kept);
        between_.reset();
        return;
    }
    if (!between_ || between_->width != surface->w || between_->height != surface->h) {
        between_ = Bitmap(surface->w, surface->h);
        return cpu_.draw_into(Canvas(*between_), false);
    }
    cpu_.draw_into(Canvas(*between_), is_kept);
}

void Display::present() {
    if (gpu_) return gpu_->present();
    if (between_) {
        const auto picture = between_->as_surface();
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(picture.get(), nullptr, SDL_GetWindowSurface(window()), nullptr);
        SDL_UpdateWindowSurface(window());
        return;
    }
    // The desktop keeps what it was shown: only what changed is sent again.
    const std::span<const SDL_Rect> changed = cpu_.changed();
    if (!std::exchange(is_shown_, true)) {
        SDL_UpdateWindowSurface(window());
    } else if (!changed.empty()) {
        SDL_UpdateWindowSurfaceRects(window(), changed.data(), static_cast<int>(changed.size()));
    }
}

}  // namespace pier
