// What a boss fight shows: the monster under the water, READY and GO, the tug of war and the trophies.
#include "core/game_var.h"
#include "engine/animator.h"
#include "engine/ease.h"
#include "engine/graphics/particles.h"
#include "engine/physics.h"
#include "fishing/boss_roster.h"
#include "fishing/boss_tug.h"
#include "fishing/fish.h"
#include "fishing/fisher_manager.h"
#include "scene/balance.h"
#include "scene/builders.h"
#include "scene/kit/windows.h"

namespace pier {
namespace {

constexpr Vec2 kBossSpot{290, 326};
// A trophy then comes to a halt in the middle of the view.
constexpr float kTrophyGravity = 1250;
constexpr int kFightOrder = kHudOrder + 50;

// A shadow that swims in during READY and thrashes once it is hooked.
Object& add_monster_in_water(Object& spot, const fisher_manager& manager) {
    // Hangs on the boss spot, so the positions below are offsets from it. The swimmer carries
    // shadow and fin together, while the spray is its sibling and stays in place when the swimmer
    // moves or flips.
    Object& self = spot.add_child("boss_in_water");
    self.order = kAfloatOrder - 20;
    self.set_active(false);
    Object& swimmer = self.add_child("swimmer");
    add_sprite(swimmer, "boss_shadow");
    Object& fin = add_sprite(swimmer, "boss_fin", {-20, 0}).object();

    Object& spray = self.add_child("spray");
    spray.order = kEffectOrder;
    Object& ring = add_sprite(spray, "splash_ring").object();
    Object& crown = add_sprite(spray, "splash_crown_1").object();
    spray.add<Particles>("splash_drop", ParticleRecipe{.count = 14,
                                                       .loops = true,
                                                       .life = 0.75f,
                                                       .area = {140, 10},
                                                       .spread = 35,
                                                       .speed = {260, 420},
                                                       .gravity = 900,
                                                       .scale = {1.2f, 0.7f}});

    // The boss panel is dereferenced here, while building, so it must exist before this function
    // is called. Whether it is active is what tells the motion that the monster is hooked.
    self.add<Motion>([&, &panel = *manager.boss_pan_obj](float seconds) {
        const bool is_hooked = panel.is_active();
        // Falls from 1 to 0 over 3.9 seconds, which brings the swimmer in from 640 to the right of
        // the spot.
        const float approach = 1 - eased(Ease::OutSine, seconds / 3.9f);
        // The swing is counted from 3.95 seconds, just after the approach ends, so a monster
        // hooked at that moment starts from a sine near 0 and does not jump sideways. One full
        // swing takes about 2 seconds.
        const float swing = is_hooked ? (seconds - 3.95f) * 3.2f : 0;
        swimmer.position.x = 640 * approach - 70 * std::sin(swing);
        // The cosine has the sign of the leftward speed, so the shadow turns to face the way it
        // swims. Multiplied by 4 and clamped, it stays at full width except for a quick flip near
        // each end of the swing. Later bosses are larger: index 0 gives a size of 1.1, index 5
        // gives 1.4.
        swimmer.scale = Vec2{clamp(std::cos(swing) * 4, -1.0f, 1.0f), 1} * (1.1f + 0.06f * GameVar.boss_index);
        fin.rotation = (is_hooked ? 7 : 2) * std::sin(seconds * 13);

        // Runs from 0 to 1 twice a second. On each beat the ring widens as it fades, and the crown
        // rises and falls back to nothing, so neither is seen to jump when the beat starts over.
        const float beat = std::fmod(seconds / 0.5f, 1.0f);
        spray.alpha = is_hooked ? 1 : 0;
        ring.scale = Vec2{mix(1.0f, 3.4f, beat)};
        ring.alpha = 1 - beat;
        crown.scale = {0.8f + 0.6f * beat, std::sin(beat * kPi)};
    });
    return self;
}

Template trophy_template(int index) {
    const std::string name = "boss_" + std::to_string(index);
    // The name is copied into the builder, because the template is kept and used after this
    // function has returned. It names both the object and its picture, so trophy 0 shows "boss_0".
    return {name, [name](Object& self) {
                self.order = kWorldLabelOrder + 50;
                Body& body = self.add<Body>();
                body.gravity = kTrophyGravity;
                self.add<fish>();

                Object& effect = self.add_child("effect");
                effect.set_active(false);
                Object& rays = add_sprite(effect, "boss_rays").object();
                effect.add<Particles>(
                    "ui_sparkle",
                    ParticleRecipe{.count = 16, .loops = true, .life = 1, .speed = {260, 420}, .scale = {2, 1}});
                effect.add<Motion>([&rays](float seconds) {
                    rays.scale = Vec2{2.2f * eased(Ease::OutBack, seconds / 0.3f)};
                    rays.rotation = seconds * 40;
                });

                Object& monster = add_sprite(self, name).object();
                self.add<Motion>([&monster, &body](float seconds) {
                    monster.scale = Vec2{mix(0.4f, 1.2f, eased(Ease::OutCubic, seconds / 0.6f))};
                    // The body's state picks the mood: a quick thrash of 9 degrees while physics
                    // moves the trophy, a slow 3 degrees once the body is disabled.
                    const float thrash = body.is_enabled() ? 9 * std::sin(seconds * 18) : 3 * std::sin(seconds * 5);
                    // Upward speed alone adds tilt, 0.05 degrees a unit: rising at 800 takes off
                    // 40 degrees, and falling takes off none.
                    monster.rotation = thrash - std::max(body.velocity.y, 0.0f) * 0.05f;
                });
            }};
}

void add_ready_go(GameScene& scene, fisher_manager& manager) {
    Object& layer = add_screen(scene, "ready_go", kFightOrder + 10);
    // The layer itself is switched on at once, and its parts start hidden one by one, so that the
    // manager can bring in each through its own field. The flash is added last, after the dimming
    // and both words.
    layer.set_active(true);
    manager.screenDim = wear_skin(add_box(layer, kScreenSize, "dim"), "white", Color::hex(0x081428)).object();
    manager.screenDim->alpha = 0;
    manager.readyUI = add_sprite(layer, "fight_ready", {0, 40}).object();
    manager.readyUI->set_active(false);
    manager.goUI = add_sprite(layer, "fight_go", {0, 40}).object();
    manager.goUI->set_active(false);
    manager.flashImage = wear_skin(add_box(layer, kScreenSize, "flash"), "white", kWhite.faded(0));
    // Shades over the whole fight, not plates: the first pulls at "Go!" must reach the rope.
    manager.screenDim->shields_world = false;
    manager.flashImage->object().shields_world = false;
}

void add_tug(Object& frame) {
    BossTugSystem& tug = frame.add<BossTugSystem>();
    tug.autoSpeed = balance::kTugAutoSpeed;
    tug.touchForce = balance::kTugTouchForce;
    // The rope's own origin stands for the knot, so each side starts as far from 0 as its way to
    // the end. With ways of 100 to lose and 200 to win, say, the cord would be 300 long and
    // centred on 50.
    tug.playerStartX = -balance::kTugWayToLose;
    tug.bossStartX = balance::kTugWayToWin;
    add_sprite(frame, "tug_line", {tug.loseLineX, 0});
    tug.rope = frame.add_child("rope");
    Object& cord = add_box(*tug.rope, {tug.bossStartX - tug.playerStartX, 40}, "cord");
    cord.position.x = (tug.playerStartX + tug.bossStartX) / 2;
    // Cuts the rope picture to the cord's length, so that the balance values can change without a
    // new picture.
    cord.clips = true;
    add_sprite(cord, "tug_rope");
    // The knot hangs on the rope and not on the cord, whose centre may lie off 0 and which clips
    // what it holds.
    add_sprite(*tug.rope, "tug_knot");
    tug.playerIcon = add_sprite(frame, "tug_crew").object();
    tug.bossIcon = add_sprite(frame, "tug_monster").object();
    frame.add<Motion>([&tug](float seconds) {
        // Outside the game the icons hold still, leaning 8 degrees opposite ways. During it both
        // get the same extra 5 degrees either way, so they rock together.
        const float strain = tug.isGame ? std::sin(seconds * 14) : 0;
        tug.playerIcon->rotation = 8 + 5 * strain;
        tug.bossIcon->rotation = -8 + 5 * strain;
    });
}

void add_tap_hint(Object& panel, const BossTugSystem& tug) {
    Object& hint = add_row(panel, {460, 70}, {.gap = 10}).pin(kBottom, {0, 48});
    add_picture(hint, "icon_auto_tap", {60, 60});
    add_caption(hint, "화면을 연타하세요!", {300, 56}, outlined(34, kGold));
    hint.add<Motion>([&hint, &tug](float seconds) {
        hint.alpha = tug.isGame ? 1 : 0;
        hint.scale = Vec2{1 + 0.06f * std::abs(std::sin(seconds * 9))};
    });
}

// Nothing on it takes touches: the whole screen is there to be tapped.
void add_boss_panel(GameScene& scene, fisher_manager& manager) {
    Object& panel = add_screen(scene, "boss_panel", kFightOrder);
    manager.boss_pan_obj = panel;
    Object& frame = add_sprite(panel, "tug_frame", {0, 236}).object();
    // The tug system must be on the frame before the hint is added, which fetches it from there
    // and dereferences it.
    add_tug(frame);
    add_tap_hint(panel, *frame.get<BossTugSystem>());

    Object& clock = add_sprite(frame, "tug_clock", {0, 114}).object();
    manager.boss_timer_txt = add_label(clock, {64, 50}, centred(38));
    clock.add<Motion>([&clock, &manager](float seconds) {
        const bool is_late = manager.currentBossTime <= 3;
        // Jumps to 1 at the start of each second and is back at 0 after a quarter of it. At 0.1
        // seconds it is 0.6, so the clock stands at 1.15 of its size in the last three seconds and
        // at about 1.05 before.
        const float tick = clamp01(1 - 4 * std::fmod(seconds, 1.0f));
        clock.scale = Vec2{1 + (is_late ? 0.25f : 0.08f) * tick};
        manager.boss_timer_txt->color = is_late ? kRed : kInk;
    });
}

}  // namespace

// The order of the calls matters: the monster needs both the boss panel and the target point, and
// both are dereferenced as it is built. The camera rig must already be in the scene too, for
// "camRoot" to be found.
void build_boss_arena(GameScene& scene) {
    fisher_manager& manager = scene.the<fisher_manager>();
    manager.camRoot = scene.root.find("camRoot");
    add_ready_go(scene, manager);
    add_boss_panel(scene, manager);
    manager.bossTargetPoint = scene.world.add_child("boss_spot", kBossSpot);
    manager.bossInWater = add_monster_in_water(*manager.bossTargetPoint, manager);
    // Trophies are added in the order of the roster, so an index into kBosses also finds its
    // trophy.
    for (int index = 0; index < std::ssize(kBosses); ++index) manager.boss_pref.push_back(trophy_template(index));
}

}  // namespace pier
