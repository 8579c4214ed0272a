// Things that turn.
#pragma once

#include "engine/object.h"

namespace pier {

// Turns its object at a steady rate, in degrees a second, counter-clockwise.
class Spinner : public Component {
protected:
    explicit Spinner(float rate) : rate_(rate) {}

    float rate_;

private:
    void late_step() override;

    float angle_ = 0;
};

// A rail wheel of the factory.
class RotateIcon : public Spinner {
public:
    RotateIcon() : Spinner(-300) {}
};

// Blades; on an object named "key", a slow wind-up key.
class Wing : public Spinner {
public:
    Wing() : Spinner(800) {}

private:
    void on_create() override;
};

// A compass needle that keeps changing its mind.
class Nachimpan : public Spinner {
public:
    Nachimpan() : Spinner(kRate) {}

private:
    static constexpr float kRate = 50;

    void on_start() override { start_routine(waver()); }
    Routine waver();
};

}  // namespace pier
