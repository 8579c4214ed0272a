// The scene's services: texts, the game manager, and the effects with their toast.
#include "core/fx/effect_manager.h"
#include "core/game_manager.h"
#include "core/save_routine.h"
#include "core/text/localization.h"
#include "engine/animator.h"
#include "scene/builders.h"
#include "scene/kit/windows.h"

namespace pier {
namespace {

void build_toast(Object& toast) {
    constexpr Vec2 kLargestText{520, 70};
    toast.position = {0, 330};
    toast.order = kToastOrder;
    Object& plate = add_box(toast, kLargestText, "plate");
    wear_skin(plate, "ui_toast");
    // A word that comes and goes by itself is no plate: the taps of a busy player go on through it.
    plate.shields_world = false;
    // Ink on paper, so that the red unit letters of an amount can be read too.
    Text& text = add_label(toast, kLargestText, centred(24));
    toast.add<CtrMomentMessagePop>().txt = text;
    toast.add<Motion>([&](float seconds) {
        plate.set_size(text.typeset().bounds.size() + Vec2{56, 30});
        toast.alpha = clamp01((1.8f - seconds) / 0.2f);
    });
    pop_in(toast);
}

}  // namespace

void build_services(GameScene& scene) {
    scene.add_manager<LocalizationManager>("localization");
    scene.add_manager<GameManager>("gamemanager");
    scene.add_manager<SaveRoutine>("save_routine");
    auto& effects = scene.add_manager<Effect_manager>("effect_manager");
    effects.object().order = kEffectOrder;
    effects.UIMessage_pref = {"UIMessage", build_toast};
    effects.uiCanvasTransform = scene.canvas;
}

}  // namespace pier
