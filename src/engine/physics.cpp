/*
 * Moves bodies in fixed steps and finds which colliders lie under a point or over one another.
 * Bodies and colliders enter two shared lists of handles, whose emptied entries are dropped as new
 * ones come in. Bodies step themselves one by one, while presses and contacts are found by walking
 * the colliders in the order they were enabled.
 */
#include "engine/physics.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/roster.h"

namespace pier {
namespace {

std::vector<Handle<Body>> bodies;
std::vector<Handle<Collider>> colliders;

std::pair<int, float> nearness(const Object& object) {
    const Object* ordered = &object;
    while (!ordered->order && ordered->parent()) ordered = ordered->parent();
    return {ordered->order.value_or(0), -object.depth};
}

}  // namespace

// Drag divides instead of subtracting, so however strong it is, it slows the body towards rest and
// never turns it round.
Vec2 Body::next_velocity() const {
    return Vec2{velocity.x, velocity.y - gravity * kPhysicsStep} / (1 + drag * kPhysicsStep);
}

void Body::on_create() {
    std::erase(bodies, nullptr);
    bodies.emplace_back(this);
}

void Body::physics_step() {
    velocity = next_velocity();
    object().position += velocity * kPhysicsStep;
    object().rotation += spin * kPhysicsStep;
}

BodyLead::BodyLead(float seconds) {
    for (const Body* body : bodies) {
        if (!body || !body->is_running()) continue;
        // Keeps a plain pointer, so the object must outlive this lead. The velocity is left alone,
        // so the next step starts from the same state.
        places_.push_back({&body->object(), body->object().position});
        body->object().position += body->next_velocity() * seconds;
    }
}

BodyLead::~BodyLead() {
    for (const Place& place : places_) place.object->position = place.position;
}

void Collider::on_enable() {
    std::erase(colliders, nullptr);
    colliders.emplace_back(this);
}

void Collider::on_disable() {
    std::erase(colliders, this);
    touching_.clear();
}

Collider* collider_at(Vec2 screen_point) {
    const Vec2 point = screen_to_world(screen_point);
    Collider* foremost = nullptr;
    for (Collider* collider : colliders) {
        if (!collider || !collider->world_bounds().contains(point)) continue;
        // Order counts before depth, so {2, -5} beats {1, 0}. On a tie the collider enabled later
        // wins.
        if (!foremost || nearness(collider->object()) >= nearness(foremost->object())) foremost = collider;
    }
    return foremost;
}

void report_contacts() {
    if (std::ranges::none_of(colliders, [](Collider* c) { return c && c->is_trigger; })) return;
    std::vector<std::pair<Object*, Object*>> begun;
    for (Collider* self : colliders) {
        if (!self) continue;
        std::vector<Handle<Collider>> touching;
        for (Collider* other : colliders) {
            if (!other || other == self || !(self->is_trigger || other->is_trigger)) continue;
            if (!self->world_bounds().overlaps(other->world_bounds())) continue;
            touching.emplace_back(other);
            // Only an overlap that the last report did not have counts as begun. The walk meets a
            // pair from both sides, so each object can hear of the other.
            if (std::ranges::count(self->touching_, other, &Handle<Collider>::get) == 0) {
                begun.emplace_back(&self->object(), &other->object());
            }
        }
        self->touching_ = std::move(touching);
    }
    // Sent after the walk, because a handler may enable or disable colliders and so change the
    // list.
    for (auto [self, other] : begun) Roster::send_contact(*self, *other);
}

}  // namespace pier
