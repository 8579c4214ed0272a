/*
 * Passes sounds to the SoundManager and messages to the Effect_manager.
 */
#include "core/fx/feedback.h"

#include "core/fx/effect_manager.h"
#include "core/fx/sound_manager.h"

namespace pier {

// Without a SoundManager the sound is dropped. A toast, in contrast, needs
// Effect_manager::Instance to be set.
void play(std::string_view sound) {
    if (SoundManager* manager = SoundManager::GetInstance()) manager->PlaySound(sound, false);
}

void toast(std::string_view message, const Object* over) {
    if (over) return Effect_manager::Instance->PlayMessageOver(*over, message);
    Effect_manager::Instance->PlayEffect(Effect_manager::EffectType::UIMessage, {}, message);
}

void refuse(std::string_view key, const Object* over) {
    play("button_up");
    toast(tr(key), over);
}

void refuse_during_tutorial() {
    toast(tr("튜토리얼을 먼저 끝내세요"));
}

}  // namespace pier
