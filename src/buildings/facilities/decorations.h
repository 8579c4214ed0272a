// Two small decorations: the blinking cover that makes a belt run, and the sparkles of a fine signboard.
#pragma once

#include <vector>

#include "engine/graphics/sprite.h"

namespace pier {

class rail_cover : public Component {
public:
    bool COVER = false;  // whether the next blink shows the sprite
    Handle<Sprite> sp;

private:
    void on_enable() override;
    void blink();
};

// Plays from signboard level 5 on.
class SignSparkleController : public Component {
public:
    std::vector<Handle<Object>> sparkles;  // each has a Sprite
    float minDelay = 0.2f, maxDelay = 0.6f;

private:
    void on_enable() override;
    Routine sparkle_loop();
    void hide_all();
    void play_sparkle(std::size_t index);

    std::vector<bool> isPlaying;
};

}  // namespace pier
