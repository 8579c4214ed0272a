// Short-lived feedback: the pooled water splashes and the toast.
#pragma once

#include "engine/graphics/text.h"
#include "engine/pool.h"

namespace pier {

class Effect_manager : public Component {
public:
    enum class EffectType { WaterSplash, WaterSplash_1, WaterSplash_2, UIMessage };

    static inline Handle<Effect_manager> Instance;

    Template splashPrefabSmall, splashPrefabBig, splashPrefabSuper;
    int smallPoolSize = 0, bigPoolSize = 0, superPoolSize = 0;
    Template UIMessage_pref;
    Handle<Object> uiCanvasTransform;

    // A splash at a point of the world, or a toast that far from where its template stands.
    void PlayEffect(EffectType type, Vec2 position, std::string_view message = {});
    // A toast at the height of something on the screen, which it covers instead of what it would hide.
    void PlayMessageOver(const Object& anchor, std::string_view message);

private:
    void on_create() override;
    void on_start() override;

    void play_splash(Pool& pool, Vec2 position);
    Object& play_message(std::string_view message);
    Object& GetSplash(Pool& pool, Vec2 pos);
    Routine ReturnAfterPlay(Handle<Object> obj, Pool* pool, float time);

    Pool smallSplashPool, bigSplashPool, superSplashPool;
};

// One toast. It hides itself after 1.8 s.
class CtrMomentMessagePop : public Component {
public:
    Handle<Text> txt;

    void SetText(std::string_view s) { txt->set_text(s); }
    void message_end() { object().destroy(); }

private:
    void on_enable() override { start_routine(Time()); }
    Routine Time();
};

}  // namespace pier
