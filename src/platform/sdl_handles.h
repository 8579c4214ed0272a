// Owning pointers to SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace pier {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Takes over what an SDL call made, or throws with SDL's reason when it made nothing.
template <class T>
SdlPtr<T> sdl_checked(T* made, const std::string& failure) {
    if (!made) throw std::runtime_error(failure + ": " + SDL_GetError());
    return SdlPtr<T>(made);
}

}  // namespace pier
