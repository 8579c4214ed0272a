// The main camera, on the rig that a boss fight shakes.
#include "scene/builders.h"
#include "world/camera/camera_controller.h"

namespace pier {
namespace {

// The point whose height sets the view under an open panel. It moves with the zoom, so that the first floor's fishers
// always stand just above the panel's tabs.
class PanelViewPoint : public Component {
    void step() override {
        constexpr float kFeetInWorld = 524, kFeetOnScreen = 674;
        const float view_y = kFeetInWorld - kFeetOnScreen / Camera::main->zoom;
        object().position.y = (view_y + 288) * 229 / 9;
    }
};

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
    controller.targetPoint = scene.root.add_child("targetPoint").add<PanelViewPoint>().object();
}

}  // namespace pier
