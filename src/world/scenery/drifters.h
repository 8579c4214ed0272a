// Things that travel in a straight line until they are removed. Speeds are in units a smoothed second.
#pragma once

#include "engine/stage.h"

namespace pier::scenery {

// Moves its object within the parent.
class Drifter : public Component {
protected:
    explicit Drifter(Vec2 velocity) : velocity_(velocity) {}

    Vec2 velocity_;

private:
    void late_step() override { object().position += velocity_ * smooth_frame_time(); }
};

// A puff that blows by at a chance height.
class Dust : public Drifter {
public:
    Dust() : Drifter({-800, 0}) {}

private:
    void on_create() override;
};

// A gem that rises.
class prefab_dia : public Drifter {
public:
    prefab_dia() : Drifter({0, 500}) {}

private:
    void on_create() override;
    void on_enable() override { start_routine(expire()); }
    Routine expire();
};

// A pearl that rolls to the right.
class peal : public Drifter {
public:
    peal() : Drifter({50, 0}) {}

private:
    void on_create() override { object().destroy_after(2.5f); }
};

// While it is switched on, sends a copy of `peal_pref` off from its child "p" every 2.5 s.
class peal_table : public Component {
public:
    Template peal_pref;

    void Peal_Go() { shoots_ = true; }
    void Peal_Stop() { shoots_ = false; }

private:
    void on_enable() override;
    void shoot();

    bool shoots_ = false;
};

// A train that passes to the left.
class STrain : public Component {
    void on_create() override;
    void on_start() override { object().destroy_after(15); }
    void late_step() override;
};

// Drives to the right until it touches an object named "Boundary".
class Tractor : public Component {
public:
    void go() { speed_ = kSpeed; }
    void stop() { speed_ = 0; }

private:
    static constexpr float kSpeed = 80;

    void on_start() override;
    void late_step() override;
    void on_contact(Object& other) override;

    float speed_ = kSpeed;
};

}  // namespace pier::scenery
