// The small behaviours of the interface, and the hub's own two effects.
#include "ui/dialogs/small_widgets.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/physics.h"
#include "support/game_test.h"
#include "ui/dialogs/world_button.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

using SmallWidgets = EmptyStageTest;

TEST_F(SmallWidgets, TheSidePanelIgnoresATapWhileItMoves) {
    Object& object = make([](Object& o) { o.add<PopMoveLeft>().arrow_sprite = o.add<Image>(); });
    auto& panel = *object.get<PopMoveLeft>();
    panel.Move_Btn();
    game.wait(0.3);
    // This press comes 0.3 s into the slide and must be dropped, not queued or taken as a
    // reversal: a second in, the panel rests at -798. The next press finds it at rest and brings
    // it back to -75.
    panel.Move_Btn();
    game.wait(0.7);
    EXPECT_EQ(object.position.y, -798);
    EXPECT_EQ(panel.arrow_sprite->sprite_name(), "a_1_btn");
    panel.Move_Btn();
    game.wait(0.6);
    EXPECT_EQ(object.position.y, -75);
}

TEST_F(SmallWidgets, AnAnchorFollowsTheEdgeOfANarrowScreen) {
    const Object& object = make([](Object& o) {
        auto& anchor = o.add<StartPos>();
        anchor.aLeft = anchor.aTop = true;
        anchor.screen_size = {1080, 1920};
    });
    game.frames(2);
    EXPECT_EQ(object.position, Vec2(50, 0));
}

TEST_F(SmallWidgets, TheZoomGlidesDownAndRests) {
    auto& glide = *make([](Object& o) { o.add<CtrlCamZoomMove>().camera = o.add<Camera>(); }).get<CtrlCamZoomMove>();
    glide.boolmax = false;
    game.wait(0.5);
    // The glide is caught on its way, near 0.9 at 0.5 s, and again at 1.1 s, when it must have
    // stopped on 0.8 with its clock back at zero.
    EXPECT_NEAR(glide.camera->zoom, 0.9f, 0.01f);
    game.wait(0.6);
    EXPECT_FLOAT_EQ(glide.camera->zoom, 0.8f);
    EXPECT_EQ(glide.timePassed, 0);
}

TEST_F(SmallWidgets, AWorldButtonSendsItsMessageUnlessItIsCovered) {
    struct Listener : Component, MessageReceiver {
        std::string heard;
        void receive(std::string_view message, std::optional<std::string_view> argument) override {
            // Messages are strung together, so one comparison checks their number, order and
            // arguments. The word none stands for a message sent without an argument, which an
            // empty one would not be confused with.
            heard += std::string(message) + "(" + std::string(argument.value_or("none")) + ")";
        }
    };
    constexpr Vec2 kSpot{300, 300};
    auto& listener = make().add<Listener>();
    auto& button = make([&](Object& o) {
                       o.position = kSpot;
                       o.add<Sprite>("icon_star");
                   }).add<Buttondownclick>();
    button.targetObject = listener.object();
    button.messageName = "ring";
    game.frames(2);
    game.tap(kSpot);
    button.SendParameter = "twice";
    game.tap(kSpot);
    // The cover has a higher order and a collider but no receiver. It must swallow the third tap,
    // leaving two messages in the listener.
    make([&](Object& cover) {
        cover.position = kSpot;
        cover.order = 1;
        cover.add<Collider>(Vec2{80, 80});
    });
    game.tap(kSpot);
    EXPECT_EQ(listener.heard, "ring(none)ring(twice)");
}

TEST_F(SmallWidgets, TheHubZoomsOutAndRepeatsTheRubyText) {
    // The hub is made bare and switched off, so the test supplies just the camera and the text
    // object that the calls below use.
    auto& hub = *make([](Object& o) { o.add<UIManager>().set_enabled(false); }).get<UIManager>();
    const Camera& camera = make().add<Camera>();
    hub.bg_camera_t = camera.object();
    hub.plus_rubi_txt_obj = make();
    hub.plus_rubi_txt_obj->set_active(false);

    hub.chuso();
    hub.start_auto_rubi_1();
    hub.start_auto_rubi_2();
    // Only the first repeat is stopped. The text is still hidden at 9.9 s and shown at 10.1 s,
    // which proves that the second goes on by itself.
    hub.stop_auto_rubi_1();
    game.wait(9.9);
    EXPECT_EQ(hub.bg_camera_t->position.x, -139);
    EXPECT_EQ(camera.zoom, 0.9f);
    EXPECT_FALSE(hub.plus_rubi_txt_obj->is_active());
    game.wait(0.2);
    EXPECT_TRUE(hub.plus_rubi_txt_obj->is_active());
}

}  // namespace
}  // namespace pier
