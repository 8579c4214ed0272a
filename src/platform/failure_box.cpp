#include "platform/failure_box.h"

#include <SDL.h>

namespace pier {

void show_failure_box(const std::string& message) {
    // It needs no SDL_Init, and without a display it fails at once: the message has been printed already.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pearl Pier", message.c_str(), nullptr);
}

}  // namespace pier
