#include "world/scenery/spinners.h"

#include "engine/random.h"

namespace pier {

void Spinner::late_step() {
    object().rotation = angle_;
    // Whole turns are dropped: after hours of play a float could no longer tell one step from the next.
    angle_ = std::fmod(angle_ + rate_ * frame_time(), 360.0f);
}

void Wing::on_create() {
    if (object().name == "key") rate_ = 100;
}

Routine Nachimpan::waver() {
    for (;;) {
        co_await Seconds(random_float(0.1f, 0.8f));
        rate_ = random_int(0, 2) == 0 ? kRate : -kRate;
    }
}

}  // namespace pier
