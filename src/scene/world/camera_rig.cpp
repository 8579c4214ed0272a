// The main camera, on the rig that a boss fight shakes.
#include "scene/builders.h"
#include "world/camera/camera_controller.h"

namespace pier {
namespace {

// The camera's height under an open panel: the first floor's fishers stand just above the panel's tabs.
constexpr float kPanelViewY = -150;

}  // namespace

void build_camera(GameScene& scene) {
    Object& camera = scene.root.add_child("camRoot").add_child("Main Camera");
    camera.set_tag("MainCamera");
    camera.add<Camera>();

    auto& controller = camera.add<CameraVerticalDrag>();
    controller.dragSpeed = 1;
    controller.minX = -450;
    controller.minY = -270;
    controller.maxY = 1260;
    controller.targetPoint = scene.root.add_child("targetPoint", {0, (kPanelViewY + 288) * 229 / 9});
}

}  // namespace pier
