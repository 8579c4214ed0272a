// Builds the display hub: the frame of everything that the player sees, and the music.
#include "scene/hud/display.h"

#include "engine/audio_source.h"
#include "scene/builders.h"
#include "scene/kit/widgets.h"
#include "ui/dialogs/small_widgets.h"
#include "world/camera/camera_controller.h"

namespace pier {
namespace {

void add_music(UIManager& hub) {
    hub.homeBGM = "bgm_home";
    hub.bossBGM = "bgm_boss";
    AudioSource& source = hub.object().add<AudioSource>();
    // The home music is the clip to begin with; the hub holds both names.
    source.clip = hub.homeBGM;
    source.voice = {.volume = 0.55f, .loop = true, .group = AudioGroup::Music};
    source.plays_when_enabled = true;
    hub.audioSource = source;
}

}  // namespace

Object& add_notice_dot(Object& parent) {
    Object& dot = add_picture(parent, "ui_dot", {22, 22}).object().pin(kTopRight, {-6, -6});
    dot.shields_world = true;  // it stands out over the button's corner
    dot.add<IconPulse>().icon = dot;
    dot.set_active(false);
    return dot;
}

void build_display(GameScene& scene) {
    Object& root = add_box(scene.canvas, kScreenSize, "ui_manager");
    root.set_tag("ui_manager");
    root.order = kHudOrder;
    // The hub comes first because each piece below hangs its objects under it and fills in its
    // fields.
    UIManager& hub = root.add<UIManager>();

    add_music(hub);
    add_currencies(hub);
    add_status_corner(hub);
    add_side_icons(scene, hub);
    add_bottom_bars(hub);
    add_save_sign(hub);

    // The camera is built after the display, so both steps wait for the end of the build. They run
    // in the order in which they were added: the link must stay first, since the second step reads
    // the handle that it fills.
    scene.link(hub.cameraScript);
    scene.when_built([&hub] { hub.bg_camera_t = hub.cameraScript->object(); });
}

}  // namespace pier
