// Objects that remove themselves after a while.
#pragma once

#include "engine/object.h"

namespace pier {

// Destroys its object that many seconds after it was created, shown or not.
class ShortLived : public Component {
protected:
    explicit ShortLived(float seconds) : seconds_(seconds) {}

    void on_create() override {
        call_after(seconds_, [this] { object().destroy(); });
    }

private:
    float seconds_;
};

// These two count from their start.
class CtrMoney : public Component {
    void on_start() override { object().destroy_after(2.5f); }
};

class AutoDestroy : public Component {
    void on_start() override { object().destroy_after(2); }
};

}  // namespace pier
