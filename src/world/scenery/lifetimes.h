// Scripts that do nothing but remove their object when its time is up.
#pragma once

#include "core/fx/short_lived.h"
#include "engine/random.h"

namespace pier::scenery {

struct Coin : ShortLived {
    Coin() : ShortLived(0.8f) {}
};

struct Arrow : ShortLived {
    Arrow() : ShortLived(5) {}
};

struct Line : ShortLived {
    Line() : ShortLived(1.8f) {}
};

struct Rain : ShortLived {
    Rain() : ShortLived(1.5f) {}
};

class pa : public Component {
    void on_create() override { object().destroy_after(random_float(0.25f, 0.65f)); }
};

// Goes sooner if it touches anything.
class TeamDon : public ShortLived {
public:
    TeamDon() : ShortLived(2) {}

private:
    void on_contact(Object& /*other*/) override { object().destroy(); }
};

// Goes once its Particles and all below them have died out; without Particles it stays.
class ParticleAutoDestruct : public Component {
    void on_enable() override { start_routine(watch()); }
    Routine watch();
};

}  // namespace pier::scenery
