// The ways the game can draw, each as the environment that a player would set to ask for it, and the window sizes at
// which they are measured.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pier {

struct DrawingPath {
    struct Variable {
        const char* name;
        const char* value;  // unset when null
    };

    const char* name;
    std::array<Variable, 1> environment;
};

inline constexpr DrawingPath kDrawingPaths[] = {
    {"chosen", {{{"SDL_RENDER_DRIVER", nullptr}}}},  // what the game picks by itself
    {"opengl", {{{"SDL_RENDER_DRIVER", "opengl"}}}},
    {"cpu", {{{"SDL_RENDER_DRIVER", "software"}}}},  // the game's own rasteriser
};

struct WindowSize {
    int width, height;

    std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
    // The bytes of one frame's 32-bit pixels.
    std::size_t bytes() const { return static_cast<std::size_t>(width) * height * 4; }
};

// The window's natural size, and the same drawn at twice the pixels, as on a high-density screen.
inline constexpr WindowSize kWindowSizes[] = {{640, 960}, {1280, 1920}};

// Puts a path's environment in place for as long as it lives, and then what was there before.
class PathEnvironment {
public:
    explicit PathEnvironment(const DrawingPath& path) {
        for (const auto& [name, value] : path.environment) {
            const char* before = std::getenv(name);
            before_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            value ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    ~PathEnvironment() {
        for (const auto& [name, value] : before_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    PathEnvironment(const PathEnvironment&) = delete;
    PathEnvironment& operator=(const PathEnvironment&) = delete;

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> before_;
};

}  // namespace pier
