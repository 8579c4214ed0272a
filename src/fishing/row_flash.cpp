/*
 * Plays a picture sequence as a routine, and a nod as three tweens in a row that turn the face to
 * -45, past the middle to 12 and back to 0 in 0.44 s.
 */
#include "fishing/row_flash.h"

#include "engine/tween.h"

namespace pier {

// The pictures are taken by value because the routine goes on after its caller has returned; a
// reference could dangle by then.
Routine play_flash(Handle<Image> image, std::vector<std::string> pictures, float seconds_each) {
    if (!image || pictures.empty()) co_return;
    image->object().set_active(true);
    for (const std::string& picture : pictures) {
        image->set_sprite(picture);
        co_await Seconds(seconds_each);
    }
    image->object().set_active(false);
}

void nod(Object& face) {
    // Drops a nod still under way, so that two sequences never turn the same face.
    kill_tweens(face);
    sequence(face)
        .append(tween_field(face, face.turn_x, -45, 0.12f).ease(Ease::OutSine))
        .append(tween_field(face, face.turn_x, 12, 0.18f).ease(Ease::OutBounce))
        .append(tween_field(face, face.turn_x, 0, 0.14f).ease(Ease::OutQuad));
}

}  // namespace pier
