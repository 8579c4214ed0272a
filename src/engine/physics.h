// Point-mass bodies, and the colliders that take presses and report contacts.
#pragma once

#include <vector>

#include "engine/object.h"

namespace pier {

// Moves its object within the parent, 50 times a second.
class Body : public Component {
public:
    float mass = 1;
    float gravity = 0;  // units a second squared, downward
    float drag = 0;     // the share of its speed that it loses in a second
    Vec2 velocity{};
    float spin = 0;  // degrees a second

    void add_impulse(Vec2 impulse) { velocity += impulse / mass; }
    // A force that acts for one physics step.
    void add_force(Vec2 force) { add_impulse(force * kPhysicsStep); }

private:
    friend class BodyLead;

    Vec2 next_velocity() const;
    void on_create() override;
    void physics_step() override;
};

// Fifty steps do not divide into sixty pictures, so a body would stand still in every sixth. While this lasts, each
// stands as far into its next step as the clock does. No rule may run meanwhile.
class BodyLead {
public:
    explicit BodyLead(float seconds);
    ~BodyLead();

private:
    struct Place {
        Object* object;
        Vec2 position;
    };
    std::vector<Place> places_;
};

// A rectangle in the world. Its object's components hear `on_press` and `on_contact`.
class Collider : public Component {
public:
    explicit Collider(Vec2 size, Vec2 centre = {}) : area(Rect::centred(size, centre)) {}

    Rect area;
    bool is_trigger = false;

    Rect world_bounds() const { return object().to_world().bounds_of(area); }

private:
    friend void report_contacts();

    void on_enable() override;
    void on_disable() override;

    std::vector<Handle<Collider>> touching_;
};

// The foremost collider under a screen point.
Collider* collider_at(Vec2 screen_point);

// The engine's own business, after each physics step.
void report_contacts();

}  // namespace pier
