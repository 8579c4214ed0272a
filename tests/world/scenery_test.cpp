// The scenery scripts and presentation widgets, run on real objects through frames.
#include "core/fx/dust_effect.h"
#include "core/fx/flying_texts.h"
#include "core/fx/presentation.h"
#include "core/fx/sound_manager.h"
#include "core/game_var.h"
#include "engine/graphics/particles.h"
#include "engine/physics.h"
#include "scene/sounds.h"
#include "support/game_test.h"
#include "world/scenery/blinkers.h"
#include "world/scenery/buoys.h"
#include "world/scenery/bystanders.h"
#include "world/scenery/drifters.h"
#include "world/scenery/faders.h"
#include "world/scenery/lifetimes.h"
#include "world/scenery/movers.h"
#include "world/scenery/sky.h"
#include "world/scenery/slide_in_panels.h"
#include "world/scenery/spinners.h"
#include "world/sea/backdrop.h"

namespace pier::scenery {
namespace {

// An object with the script, and with every part and child that any script looks for.
template <class Script>
Template prop(std::string name = "thing", Vec2 position = {}) {
    return {name, [=](Object& object) {
                object.position = position;
                object.add<Image>("white");
                object.add<Text>();
                object.add<Light>("white");
                for (const char* child : {"stuff", "img", "point", "p", "s_1", "s_2", "s_3"}) {
                    object.add_child(child).add<Sprite>("white");
                }
                object.add_child("stickman").add<Animator>().add_state("any", [](float) {});
                object.add<Script>();
            }};
}

class SceneryTest : public EmptyStageTest {
protected:
    SceneryTest() {
        stage().add_resource("Prefabs/SoundManager", sound_manager_template());
        game.frames(1);
    }

    // Unlike `spawn`, keeps the name as it is.
    static Object& place(const Template& thing) {
        auto object = std::make_unique<Object>(thing.name);
        thing.build(*object);
        return stage().scene().adopt(std::move(object));
    }

    static void show_again(Object& object) {
        object.set_active(false);
        object.set_active(true);
    }
};

TEST_F(SceneryTest, ShortLivedThingsGoWhenTheirTimeIsUp) {
    const std::pair<Template, float> cases[] = {{prop<Coin>("Coin"), 0.8f},
                                                {prop<Arrow>("Arrow"), 5},
                                                {prop<Line>("Line"), 1.8f},
                                                {prop<Rain>("Rain"), 1.5f},
                                                {prop<TeamDon>("TeamDon"), 2},
                                                {prop<Dust>("Dust"), 4},
                                                {prop<prefab_dia>("prefab_dia"), 0.7f},
                                                {prop<peal>("peal"), 2.5f},
                                                {prop<STrain>("STrain"), 15},
                                                {prop<EffectHide>("EffectHide"), 0.98f},
                                                {prop<Up_Artifact>("Up_Artifact"), 1.05f},
                                                {prop<CtrUpText>("CtrUpText"), 0.7f},
                                                {prop<UpText>("UpText"), 1},
                                                {prop<AttackPointText>("AttackPointText"), 1.5f},
                                                {prop<CtrMoney>("CtrMoney"), 2.5f},
                                                {prop<AutoDestroy>("AutoDestroy"), 2}};
    for (const auto& [thing, life] : cases) {
        const Handle<Object> object = place(thing);
        game.wait(life - 0.05);
        EXPECT_TRUE(object) << thing.name;
        game.wait(0.1);
        EXPECT_FALSE(object) << thing.name;
    }
}

TEST_F(SceneryTest, MovingThingsGetWhereTheyShould) {
    struct Case {
        Template thing;
        float seconds;
        Vec2 expected;
        float tolerance = 2;
    };
    const Case cases[] = {
        {prop<Bird>("Bird wraps", {5170, 900}), 2, {-9000, 900}, 5},
        {prop<SkySheep>("SkySheep turns", {1150, 9}), 3, {1100, 9}},
        {prop<DeskFace>("DeskFace turns", {0, -766}), 2, {0, -766}, 3},
        {prop<box>("box lands", {7, 0}), 1, {7, -250}, 0},
        {prop<chip>("chip_1"), 1, {0, 0}, 0},
        {prop<BreakStar>("break_2"), 2, {0, -3000}, 51},
        {prop<BreakStar>("break_3"), 2, {0, 0}, 0},
        {prop<Tractor>("Tractor"), 1, {80, 0}},
        {prop<STrain>("STrain"), 1, {-400, 0}},
        {prop<SpaceUp>("SpaceUp stops", {0, 2100}), 3, {0, 2908}, 25},
        {prop<Security>("Security rests"), 19, {-1500, 0}, 3},
        {prop<Security>("Security returns"), 35, {0, 0}, 6},
        {prop<bupyo>("bupyo", {0, 100}), 4.5f, {0, 120}, 0.1f},
        {prop<bupyo_4>("bupyo_4 turns"), 4, {2, 0}, 0.35f},
        {prop<RollingBG>("RollingBG wraps", {-2726, 3}), 2, {-1518, 3}},
        {prop<BigCoin>("BigCoin", {9, -900}), 0.02f, {0, -445}, 0},
        {prop<UpText>("UpText"), 0.5f, {0, 125}},
        {prop<Dest>("Dest"), 1, {404, 0}, 0},
        {prop<Dest_1>("Dest_1", {1123, 5}), 1, {738, 5}, 0},
        {prop<ghost>("ghost"), 1, {571, 0}, 0},
        {prop<simsa>("simsa", {1300, 0}), 1, {565, 0}, 0},
    };
    for (const Case& c : cases) {
        Object& object = place(c.thing);
        game.wait(c.seconds);
        EXPECT_LE(distance(object.position, c.expected), c.tolerance)
            << c.thing.name << " is at " << object.position.x << ", " << object.position.y;
        object.destroy();
    }
}

TEST_F(SceneryTest, SpinnersAndLayersGoByTheirNames) {
    const Object& wheel = place(prop<RotateIcon>());
    const Object& key = place(prop<Wing>("key"));
    const Object& blades = place(prop<Wing>());
    Object& front = place(prop<Component>("front", {600, 40}));
    Object& layer = place(prop<Far_gun>("far_2"));
    Object& stray = place(prop<Far_gun>("far_9", {1, 2}));
    for (Object* object : {&layer, &stray}) object->get<Far_gun>()->Front_gun_t = front;
    game.frames(31);
    EXPECT_NEAR(wheel.rotation, -150, 0.1f);
    EXPECT_NEAR(key.rotation, 50, 0.1f);
    EXPECT_NEAR(blades.rotation, 40, 0.1f);
    EXPECT_EQ(layer.position, Vec2(120, 40));
    EXPECT_EQ(stray.position, Vec2(1, 2));
}

TEST_F(SceneryTest, ANameBlinksOnlyOnceAndEndsShown) {
    Object& first = place(prop<StuffBirth>("kite"));
    const Object& twin = place(prop<StuffBirth>("kite"));
    game.wait(0.3);
    EXPECT_FALSE(first.is_active());
    EXPECT_TRUE(twin.is_active());
    first.set_active(true);
    game.wait(1.4);
    EXPECT_TRUE(first.is_active());

    game.kill();
    game.launch_empty();
    const Object& later = place(prop<StuffBirth>("kite"));
    game.wait(0.3);
    EXPECT_TRUE(later.is_active());
}

TEST_F(SceneryTest, ShowingAgainStartsNoSecondTimer) {
    Object& gold = place(prop<gigu_gold>());
    Object& star = place(prop<Star1>());
    game.wait(0.3);
    show_again(gold);
    show_again(star);
    game.wait(0.7);
    EXPECT_FALSE(gold.find("s_1")->is_active());
    EXPECT_TRUE(gold.find("s_2")->is_active());
    EXPECT_FALSE(gold.find("s_3")->is_active());
    EXPECT_NEAR(star.scale.x, 0.65f, 0.004f);
}

TEST_F(SceneryTest, HidingPutsThingsBackForTheirNextShow) {
    GameVar.lan = "Japanese";
    Object& panel = place(prop<ghost>());
    Object& picture = place(prop<CtrAppearEffect>());
    game.frames(2);
    EXPECT_EQ(panel.find("img")->get<Sprite>()->sprite_name(), "ghost_eng");

    GameVar.lan = "Korean";
    show_again(panel);
    show_again(picture);
    EXPECT_EQ(panel.position.x, -131);
    EXPECT_EQ(panel.find("img")->get<Sprite>()->sprite_name(), "ghost");
    EXPECT_EQ(picture.get<Image>()->color.a, 0);
    game.frames(15);
    EXPECT_NEAR(picture.get<Image>()->color.a, 0.5f, 0.01f);
}

TEST_F(SceneryTest, SwitchesStartAndStopTheirScripts) {
    Object& belt = place(prop<chip>("chip_2", {71.5f, 0}));
    belt.get<chip>()->Chip_Go();
    game.frames(1);
    EXPECT_EQ(belt.position.x, -55);

    Object& table = place(prop<peal_table>());
    table.get<peal_table>()->peal_pref = prop<peal>("pearl");
    game.wait(4);
    EXPECT_FALSE(table.find("pearl(Clone)"));
    table.get<peal_table>()->Peal_Go();
    game.wait(2.5);
    EXPECT_TRUE(table.find("pearl(Clone)"));

    Object& load = place(prop<Ulluck>("load", {0, 903}));
    game.frames(1);
    EXPECT_EQ(load.order, 9);
    load.position.y = 0;
    load.get<Ulluck>()->aGroundInit();
    game.frames(1);
    EXPECT_EQ(load.order, 502);
}

TEST_F(SceneryTest, ALightWaitsOutItsDelayAndThenDims) {
    const Light& light = *make([](Object& lamp) {
                              lamp.add<Light>("white").intensity = 0.8f;
                              lamp.add<DestroyLight>().delay = 1;
                          }).get<Light>();
    game.wait(0.9);
    EXPECT_FALSE(light.is_enabled());
    game.wait(0.6);
    EXPECT_TRUE(light.is_enabled());
    EXPECT_NEAR(light.intensity, 0.4f, 0.03f);
}

TEST_F(SceneryTest, EffectsAndContactsRemoveTheirObjects) {
    const Handle<Object> sparks = make([](Object& object) {
        object.add<Particles>("white", ParticleRecipe{.life = 0.2f});
        object.add_child("embers").add<Particles>("white", ParticleRecipe{.life = 0.8f});
        object.add<ParticleAutoDestruct>();
    });
    const Handle<Object> sparkless = place(prop<ParticleAutoDestruct>());
    const Handle<Object> puff = place(prop<DustEffect>());
    puff->get<DustEffect>()->Play();
    const Handle<Object> tractor = place(prop<Tractor>());
    tractor->add<Collider>(Vec2{10, 10}).is_trigger = true;
    place(prop<Component>("stone", {30, 0})).add<Collider>(Vec2{10, 10});
    place(prop<Component>("Boundary", {85, 0})).add<Collider>(Vec2{10, 10});

    game.wait(0.7);
    EXPECT_TRUE(sparks && puff && tractor);
    game.wait(0.5);
    EXPECT_FALSE(sparks || puff || tractor);
    EXPECT_TRUE(sparkless);
}

}  // namespace
}  // namespace pier::scenery
