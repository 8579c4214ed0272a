// The places, the blimp, the arrival car and the gift box, in the real scene.
#include "world/sea/backdrop.h"

#include <algorithm>

#include "core/game_var.h"
#include "engine/animator.h"
#include "engine/physics.h"
#include "fishing/tap_feedback.h"
#include "support/game_test.h"
#include "ui/hud/ui_manager.h"
#include "world/bonus/gift_box.h"
#include "world/camera/camera_controller.h"
#include "world/scenery/drifters.h"
#include "world/scenery/lifetimes.h"
#include "world/sea/arrival_car.h"

namespace pier {
namespace {

using BackdropTest = GameTest;

TEST_F(BackdropTest, ALoadedGameShowsItsPlaceAndItsBlimpAtOnce) {
    begin("given BG_PLACE 3");
    EXPECT_EQ(the<fish_obj>().bg_img->sprite_name(), "bg_wide_3");
    EXPECT_TRUE(stage().find_named("place_3"));
    EXPECT_FALSE(stage().find_named("place_1"));
    EXPECT_FALSE(the<fish_obj>().fly_sheep->is_active());

    // Owning facility entry 55 is what brings the blimp out. Quitting and launching again shows
    // that this holds for a loaded game without any purchase being made.
    GameVar.SISUL_OWNED[55] = true;
    run("quit\nlaunch\nwait 2");
    EXPECT_TRUE(the<fish_obj>().fly_sheep->is_active());
}

TEST_F(BackdropTest, AMoveFadesOutAndInAndIsAnnouncedThreeSecondsLater) {
    begin();
    const Sprite& sky = *the<fish_obj>().bg_img;
    GameVar.BG_PLACE = 2;
    the<fish_obj>().change_bg();
    // The fade takes half a second each way. At 0.25 s the old picture is half gone, and at 0.75 s
    // the new one is half in, the change having come between them at zero.
    game.wait(0.25);
    EXPECT_EQ(sky.sprite_name(), "bg_wide_1");
    EXPECT_NEAR(sky.color.a, 0.5f, 0.1f);
    game.wait(0.5);
    EXPECT_EQ(sky.sprite_name(), "bg_wide_2");
    EXPECT_NEAR(sky.color.a, 0.5f, 0.1f);
    game.wait(3.1);
    EXPECT_EQ(sky.color.a, 1);
    // At 3.85 s the notice is still closed and at 4.15 s it is open, which fits three seconds
    // counted from the end of the one-second fade.
    EXPECT_FALSE(the<UIManager>().pop_y->is_active());
    run("wait 0.3\nhear pang");
    EXPECT_TRUE(the<UIManager>().pop_y->is_active());
}

TEST_F(BackdropTest, TheSceneryOfTheHarbourIsAlive) {
    run("given-stage full\ngiven BG_PLACE 1\nlaunch");
    const Object& blimp = *the<fish_obj>().fly_sheep;
    bool has_blinked = false;
    for (int i = 0; i < 20; ++i) {
        game.wait(0.1);
        // The blimp is sampled every tenth of a second for two seconds, and one sample that finds
        // it hidden is enough.
        has_blinked |= !blimp.is_active();
    }
    EXPECT_TRUE(has_blinked);
    run("press title_touch\nwait 1");

    std::vector<std::pair<const Object*, Affine>> before;
    for (const char* name :
         {"blimp", "crow", "current", "sea_buoy_ball", "sea_buoy_beacon", "seal", "guard", "bupyo",
          "facility_wing_blades", "facility_wing_machine_blades", "railtop_1f_1", "railtop_4f_2", "far_1", "far_3"}) {
        const Object* thing = stage().find_named(name);
        ASSERT_TRUE(thing) << name;
        // Each transform is copied before the view moves and time passes, to be compared with the
        // live object afterwards.
        before.emplace_back(thing, thing->to_world());
    }
    CameraVerticalDrag::main().MoveToPosition(300, 0, 1);
    game.wait(0.5);
    for (const auto& [thing, was] : before) {
        const Affine is = thing->to_world();
        // The axis is compared as well as the origin, because a thing that turns on the spot, such
        // as the wing blades, never leaves its place.
        EXPECT_TRUE(is.origin != was.origin || is.x_axis != was.x_axis) << thing->name;
    }
    run("wait 35\nhear crow");

    // Over ten seconds the beacon's lamp blinks twenty times, and the gull on the quay looks round twice.
    const Object& lamp = *stage().find_named("sea_buoy_beacon")->find("hull/point");
    const Object& gull = *stage().find_named("gull_lookout");
    int blinks = 0, turns = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const bool was_lit = lamp.is_active();
        const float was_facing = gull.turn_y;
        game.frames(1);
        // Each change of state counts, going out as well as lighting up, so 20 stands for ten full
        // rounds. One more or less is allowed because the count may begin anywhere in a round.
        blinks += lamp.is_active() != was_lit;
        turns += gull.turn_y != was_facing;
    }
    EXPECT_NEAR(blinks, 20, 1);
    EXPECT_EQ(turns, 2);
}

// As the view moves along the shore, each layer drawn further back passes by more slowly: sky, clouds, the far shore
// in three layers, then the land.
TEST_F(BackdropTest, WhatLiesFurtherBackPassesMoreSlowly) {
    for (const int place : {1, 2, 3}) {
        begin("given BG_PLACE " + std::to_string(place));
        const std::vector<Object*> layers = stage().find_named("place_" + std::to_string(place))->children();
        // The comparison below relies on the children being listed from the back to the front. A
        // place that gains or loses a layer has to change this number too.
        ASSERT_EQ(layers.size(), 7U);
        const auto on_screen = [&] {
            std::vector<float> x;
            for (const Object* layer : layers) x.push_back(world_to_screen(layer->world_position()).x);
            return x;
        };
        // Every measurement starts from the same spot, and the two seconds let the one-second move
        // finish before positions are read.
        CameraVerticalDrag::main().MoveToPosition(0, 0, 1);
        game.wait(2);
        const std::vector<float> before = on_screen();
        CameraVerticalDrag::main().MoveToPosition(700, 0, 1);
        game.wait(2);
        const std::vector<float> after = on_screen();
        float slower = 0;
        // Moving the view right shifts the layers left, so the distance passed is positive.
        // Starting from 0 makes even the sky move, and each layer must then pass strictly further
        // than the one behind it: 10, 40, 90 would do, 10, 40, 40 would not. The last child is
        // left out, so six of the seven are compared.
        for (std::size_t i = 0; i + 1 < layers.size(); ++i) {
            const float passed = before[i] - after[i];
            EXPECT_GT(passed, slower) << "place " << place << ", layer " << i << " (" << layers[i]->name << ")";
            slower = passed;
        }
        run("kill");
    }
}

// A magenta sheet is laid behind everything; none of it may show, even with the view shaken outward. The interface is
// hidden, as it is during the opening, so that no bar can cover a bare strip.
TEST_F(BackdropTest, NoViewShowsAnUnpaintedEdge) {
    begin();
    // With the canvas off, only the scenery can cover the sheet.
    stage().find_named("Canvas")->set_active(false);
    spawn({"sheet", [](Object& sheet) {
               sheet.order = -100;
               sheet.set_size({9000, 9000}).add<Image>("white").color = Color::hex(0xff00ff);
           }});
    auto& camera = CameraVerticalDrag::main();
    constexpr float kShake = 30;
    // The loop counts in the game's own variable, because set_data takes the place from there. It
    // brings the place on at once, without the fade of change_bg.
    for (GameVar.BG_PLACE = 1; GameVar.BG_PLACE <= 3; ++GameVar.BG_PLACE) {
        the<fish_obj>().set_data();
        // The shake is added on the outward side: left and down at the first corner, right at the
        // second and up at the third. The right-hand limit is written as 1000 here and has to
        // follow the camera's if that changes.
        for (const Vec2 corner : {Vec2{camera.minX - kShake, camera.minY - kShake},
                                  {1000 + kShake, camera.minY},
                                  {camera.minX, camera.maxY + kShake},
                                  {1000, camera.maxY}}) {
            // The controller is switched off so that it cannot pull the camera back inside its
            // limits, and the smallest zoom shows the widest view.
            camera.set_enabled(false);
            camera.object().position = corner;
            Camera::main->zoom = CameraVerticalDrag::minZoom;
            game.frames(1);
            // Margins around pure magenta still catch a pixel slightly blended with its
            // neighbours. A single such pixel fails the corner.
            const auto is_bare = [](Bitmap::Pixel p) { return p.r > 200 && p.b > 200 && p.g < 60; };
            EXPECT_EQ(std::ranges::count_if(game.picture().pixels, is_bare), 0)
                << "place " << GameVar.BG_PLACE << " from " << corner.x << ", " << corner.y;
        }
    }
}

// The label of a tap is thrown up and goes back to its pool at the top of its flight, however quickly taps come.
TEST_F(BackdropTest, ATapLabelGoesBackAtTheTopOfItsFlight) {
    begin();
    // Labels resting in the pool are not found, so this counts those in flight.
    const auto flying = [] { return find_all<rock>().size(); };
    game.tap({400, 230});
    game.wait(0.1);
    game.tap({400, 230});
    EXPECT_EQ(flying(), 2U);
    const auto rise = [](const rock* label) { return label->object().get<Body>()->velocity.y; };
    // The label thrown first has been slowed for 0.1 s longer, so the one with the smallest upward
    // speed is the older.
    const Body& first = *std::ranges::min(find_all<rock>(), {}, rise)->object().get<Body>();
    while (first.velocity.y > 0) game.frames(1);
    // One frame after its rise ends the first label must be back while the second still flies. The
    // second is 0.1 s behind, so the 0.15 s that follow are enough for it.
    game.frames(1);
    EXPECT_EQ(flying(), 1U);
    game.wait(0.15);
    EXPECT_EQ(flying(), 0U);
}

// The clam puffs a pearl every 2.5 s, and each is gone before the one after next.
TEST_F(BackdropTest, TheClamsPearlsComeAndGo) {
    begin();
    const auto pearls = [] { return stage().root().get_all_below<scenery::peal>(); };
    int puffs = 0;
    std::size_t most = 0;
    // Twelve seconds at one puff every 2.5 s make 4.8, so 4 or 5 puffs are due, depending on when
    // the first comes.
    for (auto [frame, before] = std::pair{0, pearls()}; frame < 60 * 12; ++frame) {
        game.frames(1);
        const auto now = pearls();
        // A pearl not in the list of the frame before is a new puff. Counting pearls alone would
        // miss one that appears just as another goes.
        puffs +=
            std::ranges::count_if(now, [&](auto* pearl) { return std::ranges::find(before, pearl) == before.end(); });
        most = std::max(most, now.size());
        before = now;
    }
    EXPECT_NEAR(puffs, 5, 1);
    EXPECT_LE(most, 2U);
}

// Shown, the miner rests; four seconds on he strikes three times, a nugget into his basket and a clink off the crystal
// at each. What a blow knocks off goes, and none is struck while the volcano is out of sight.
TEST_F(BackdropTest, TheMinerWorksInSpellsWhileHeIsInSight) {
    begin();
    // One frame is run after the change so that the new place's objects are there to be found.
    const auto show_place = [this](int place) {
        GameVar.BG_PLACE = place;
        the<fish_obj>().set_data();
        game.frames(1);
    };
    // The blows' sparks are counted by the component that removes them when they have played out.
    const auto clinks = [] { return stage().root().get_all_below<scenery::ParticleAutoDestruct>().size(); };
    show_place(3);
    Object& miner = *stage().find_named("miner");
    const Animator& figure = *miner.get<Animator>();
    const Object& gold = *stage().find_named("miners_basket")->find("gold");
    const auto nuggets = [&gold] {
        return std::ranges::count_if(gold.children(), [](const Object* nugget) { return nugget->is_active(); });
    };
    EXPECT_EQ(figure.state(), "rest");
    // The two looks at 3.9 s and 4.05 s enclose the change from rest to work at four seconds.
    game.wait(3.9);
    EXPECT_EQ(figure.state(), "rest");
    game.wait(0.15);
    EXPECT_EQ(figure.state(), "kok");
    EXPECT_EQ(nuggets(), 0);
    int blows = 0;
    std::vector<long> filling;
    // The count of clinks is taken again before every frame, so a rise belongs to that frame alone
    // and one blow is not counted twice while its clink lasts.
    for (std::size_t before = clinks(); figure.state() == "kok"; before = clinks()) {
        game.frames(1);
        blows += clinks() > before;
        // The number of nuggets is noted only when it changes. The list 0, 1, 2, 3 therefore
        // proves that they came one at a time and that none was lost during the spell.
        if (filling.empty() || filling.back() != nuggets()) filling.push_back(nuggets());
    }
    EXPECT_EQ(blows, 3);
    EXPECT_EQ(filling, (std::vector<long>{0, 1, 2, 3}));
    game.wait(1.2);
    EXPECT_EQ(clinks(), 0U);

    // With the 1.2 s above, 4.2 s have passed since the spell ended, so the next one has begun.
    game.wait(3);
    EXPECT_EQ(figure.state(), "kok");
    show_place(1);
    // Twenty seconds would hold several spells, so a miner who went on working unseen would be
    // likely to leave clinks behind.
    game.wait(20);
    EXPECT_EQ(clinks(), 0U);
    show_place(3);
    // Shown again, he starts from rest and does not resume the spell he was in when he was hidden.
    EXPECT_EQ(figure.state(), "rest");
}

TEST_F(BackdropTest, TheCarArrivesEvenWithoutWheelsUnlessItIsStopped) {
    begin();
    GameVar.select_char_index = 1;
    const auto send = []() -> car& {
        car& van = *spawn(stage().resource("prefabs/car"), nullptr, Vec2{-751, 505}).get<car>();
        van.targetPos = {-231, 505};
        // A wheel is destroyed before the car has run a frame, so its driving must cope with a
        // wheel that is gone.
        van.wheelLeft->destroy();
        return van;
    };
    car& stopped = send();
    game.wait(0.1);
    stopped.StopCar();
    // The same journey takes the other car at most 2.3 s, so 3 s without a door and a place left
    // of -400 show that this one really stopped on the way to -231.
    EXPECT_EQ(run("wait 3\nsounds").find("car_door"), std::string::npos);
    EXPECT_LT(stopped.object().position.x, -400);

    const car& van = send();
    game.wait(2.3);
    EXPECT_TRUE(van.arrived);
    // The position is compared exactly: the car must settle on its target and not merely come near
    // it.
    EXPECT_EQ(van.object().position, van.targetPos);
    run("wait 0.25\nhear car_door");
}

TEST_F(BackdropTest, TheGiftBoxNotesWhichPictureItDrew) {
    begin();
    int firsts = 0;
    for (int i = 0; i < 40; ++i) {
        the<UIManager>().pop_box_show();
        // Both pictures are checked on every draw, so one left showing from the box before would
        // be caught.
        EXPECT_EQ(the<pop_box>().t_1->is_active(), GameVar.pop_box_sort == 1);
        EXPECT_EQ(the<pop_box>().t_2->is_active(), GameVar.pop_box_sort == 2);
        firsts += GameVar.pop_box_sort == 1;
        run("wait 0.3\npress pop_box_get");
    }
    // Forty even draws give 20 on average with a spread of about 3, so a margin of 10 rarely fails
    // by chance but does catch a draw that nearly always falls the same way.
    EXPECT_NEAR(firsts, 20, 10);
    EXPECT_FALSE(GameVar.POP_UP);
}

TEST_F(BackdropTest, EverySparePropCanBeBroughtOn) {
    begin();
    for (const std::string name : {"train", "tractor", "compass", "wind_up_key", "split_star", "star", "dust", "ghost",
                                   "simsa", "Dest", "Dest_1"}) {
        // All the props are brought on at one spot and left to run together for about seven
        // seconds, so a fault in starting or moving any of them can surface. The train must be
        // heard almost at once, the tractor by the end.
        spawn(stage().resource("prefabs/" + name), nullptr, Vec2{320, 505});
    }
    run("wait 0.1\nhear train\nwait 7\nhear tractor_sound");
}

}  // namespace
}  // namespace pier
