// The two animations of a MissionPopup.
#include "ui/progress/mission_popup.h"

#include "engine/tween.h"

namespace pier {

void MissionPopup::ShowPopup() {
    contentPanel->scale = {0, 0};
    tween_scale(*contentPanel, 1, 0.5f).ease(Ease::OutBack).unscaled();
    // Without a canvas group the window still springs open, because that tween has already
    // started.
    if (!canvasGroup) return;
    canvasGroup->alpha = 0;
    tween_alpha(*canvasGroup, 1, 0.3f).unscaled();
}

void MissionPopup::HidePopup() {
    // The object is switched off only after shrinking, so that the animation can be seen.
    tween_scale(*contentPanel, 0, 0.3f).ease(Ease::InBack).owned_by(*this).on_complete([this] {
        object().set_active(false);
    });
}

}  // namespace pier
