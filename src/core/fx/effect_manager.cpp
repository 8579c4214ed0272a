/*
 * Shows splashes and toasts. Splashes are taken from one of three pools, filled on start, and a
 * routine gives each back after a second; toasts are spawned anew each time and destroyed.
 */
#include "core/fx/effect_manager.h"

namespace pier {

void Effect_manager::on_create() {
    // The first manager stays the Instance; a later one removes its own object.
    if (Instance) return object().destroy();
    Instance = this;
}

void Effect_manager::on_start() {
    smallSplashPool.fill(splashPrefabSmall, object(), smallPoolSize);
    bigSplashPool.fill(splashPrefabBig, object(), bigPoolSize);
    superSplashPool.fill(splashPrefabSuper, object(), superPoolSize);
}

void Effect_manager::PlayEffect(EffectType type, Vec2 position, std::string_view message) {
    switch (type) {
        case EffectType::WaterSplash: return play_splash(smallSplashPool, position);
        case EffectType::WaterSplash_1: return play_splash(bigSplashPool, position);
        case EffectType::WaterSplash_2: return play_splash(superSplashPool, position);
        // The position is added to the template's own, so {} leaves the toast where the template
        // stands.
        case EffectType::UIMessage: play_message(message).position += position;
    }
}

void Effect_manager::PlayMessageOver(const Object& anchor, std::string_view message) {
    Object& copy = play_message(message);
    copy.set_world_position({copy.world_position().x, anchor.world_position().y});
}

Object& Effect_manager::play_message(std::string_view message) {
    Object& copy = spawn(UIMessage_pref, uiCanvasTransform);
    copy.get<CtrMomentMessagePop>()->SetText(message);
    // The toast has hidden itself by then, after 1.8 s.
    copy.destroy_after(2.5f);
    return copy;
}

void Effect_manager::play_splash(Pool& pool, Vec2 position) {
    start_routine(ReturnAfterPlay(GetSplash(pool, position), &pool, 1));
}

Object& Effect_manager::GetSplash(Pool& pool, Vec2 pos) {
    Object& splash = pool.take();
    splash.set_world_position(pos);
    return splash;
}

// The handle is checked after the wait because the splash may have been destroyed meanwhile. The
// pool is a member of this component.
Routine Effect_manager::ReturnAfterPlay(Handle<Object> obj, Pool* pool, float time) {
    co_await Seconds(time);
    if (obj) pool->give_back(*obj);
}

Routine CtrMomentMessagePop::Time() {
    co_await Seconds(1.8f);
    object().set_active(false);
}

}  // namespace pier
