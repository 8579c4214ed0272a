// The list of sea monsters, two to a row, and the window of a caught one.
#include "fishing/boss_windows.h"

#include "engine/animator.h"
#include "engine/graphics/particles.h"
#include "fishing/boss_roster.h"
#include "fishing/boss_tug.h"
#include "scene/builders.h"
#include "scene/kit/rewards.h"
#include "scene/kit/windows.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Bosses from this index on get a cover over their card. The script's two `abandom` arrays count
// from here: boss 4 is entry 0, boss 5 entry 1.
constexpr int kFirstLateBoss = 4;
constexpr int kRankCount = 6;

std::string boss_sprite(int index) {
    return "boss_" + std::to_string(index);
}

// Must be called in the order of the bosses, because it appends to `items` and so makes
// items[index] belong to boss `index`.
void add_boss_card(Object& row, pop_boss& list, int index) {
    // A plain box without a flow, so that the content and a late boss's cover can both fill it,
    // one over the other.
    Object& card = add_box(row, kFillBoth);
    wear_skin(card, "ui_card");
    Object& content = add_column(card, kFillBoth, {.gap = 2, .padding = {10, 8, 10, 12}});
    pop_boss::BossItem& item = list.items.emplace_back();
    item.nameText = add_label(content, {kFill, 30}, centred(22));
    item.nameText->set_text("???");

    Object& lower = add_row(content, kFillBoth, {.gap = 6});
    Object& deep = add_picture(lower, "boss_list_backdrop", {158, 112}).object();
    item.fishImage = add_picture(deep, boss_sprite(index), {132, 92});
    // Holds the picture's object and not `item`, whose place in memory may change when the next
    // card is appended. The phase sets each monster one radian off its neighbour, so they don't
    // sway in step.
    deep.add<Motion>([&monster = item.fishImage->object(), phase = static_cast<float>(index)](float seconds) {
        monster.rotation = 2.5f * std::sin(seconds * 2 + phase);
    });

    Object& terms = add_column(lower, kFillBoth, {.gap = 2});
    add_badge(terms, {kFill, 28}).set_text("Lv." + std::to_string(BossTugSystem::bossLevelTargets[index]));
    // The completion needed is shown just for a boss with a real threshold; zero and
    // kNeverComplete give no percentage. The empty box in the other branch has the same height,
    // which keeps the buttons of two neighbouring cards level.
    if (const int gate = kBosses[index].least_completion; gate > 0 && gate != kNeverComplete) {
        add_amount(terms, "icon_complete", {76, 26}, centred(18)).set_text(std::to_string(gate) + "%");
    } else {
        add_box(terms, {kFill, 26});
    }
    Image& face = add_button(terms, {kFill, 54}, ACTION(list, fish_boss_start));
    item.button = face.object().get<Button>();
    // Follows the button's state by itself, so code that sets `interactable` need not change the
    // picture too. item.button must be set before this line, as the reference is taken from it
    // here.
    face.object().add<Motion>([&face, &button = *item.button](float) {
        face.set_sprite(button.interactable ? "btn_search_com" : "btn_search_com_1");
    });
    item.stateText = add_label(face.object(), kFillBoth, outlined(19));

    if (index < kFirstLateBoss) return;
    Object& lock = wear_skin(add_box(card, kFillBoth, "lock"), "boss_abyss").object();
    add_caption(lock, "아직 나타나지 않은 심해어", {256, 40}, centred(19, kPaper)).object().pin(kBottom, {0, 40});
    add_picture(lock, "icon_lock", {36, 36}).object().pin(kTopLeft, {28, -28});
    // Content and cover are handed over as a pair under the same index, so that the script can
    // switch between them.
    list.abandom_obj[index - kFirstLateBoss] = content;
    list.abandom_lock_obj[index - kFirstLateBoss] = lock;
}

void build_boss_list(GameScene& scene, UIManager& hub) {
    const Window window = add_window(scene, {"pop_boss", "심해어", {616, 836}, ACTION(hub, pop_boss_x)});
    hub.pop_boss = window.root;
    pop_boss& list = window.root.add<pop_boss>();

    Object& column = add_column(window.body, kFillBoth, {.gap = 6});
    Object& crew = add_row(column, {kFill, 46});
    wear_skin(crew, "ui_inset");
    list.crewLevelText = add_sum(crew, "icon_crew", kFillBoth, centred(23)).text;
    // Takes the bosses in pairs and reads index + 1 without asking whether it exists, so kBosses
    // must have an even length.
    for (int index = 0; index < std::ssize(kBosses); index += 2) {
        Object& row = add_row(column, kFillBoth, {.gap = 6});
        add_boss_card(row, list, index);
        add_boss_card(row, list, index + 1);
    }
}

// A row of stars for each of the bosses that can be fought: the more, the fiercer.
Object& add_ranks(Object& parent) {
    // The rows fill the same box and lie on top of one another, so one of them must be picked by
    // its name. Row level_N has N + 1 bright stars and the rest faint: level_2 shows three bright
    // and three faint.
    Object& ranks = add_box(parent, {kFill, 44});
    for (int rank = 0; rank < kRankCount; ++rank) {
        Object& stars = add_row(ranks, kFillBoth, {.gap = 4});
        stars.name = "level_" + std::to_string(rank);
        for (int i = 0; i < kRankCount; ++i) {
            add_picture(stars, "icon_star", {42, 42}).color = i <= rank ? kWhite : kBlack.faded(0.15f);
        }
    }
    return ranks;
}

void build_boss_caught(GameScene& scene, UIManager& hub) {
    // The empty action leaves out the corner button, so the one at the foot is the window's single
    // button.
    const Window window = add_window(scene, {"pop_get_boss", "심해어 포획 성공!", {570, 800}, {}});
    hub.pop_get_boss = window.root;
    pop_get_boss& caught = window.root.add<pop_get_boss>();
    // Filled in the order of kBosses, so that a boss's index finds its sprite name.
    for (int index = 0; index < std::ssize(kBosses); ++index) caught.bossSprites.push_back(boss_sprite(index));

    Object& column = add_column(window.body, kFillBoth, {.gap = 6});
    Object& stage = add_picture(column, "boss_caught_backdrop", {506, 406}).object();
    Object& rays = add_sprite(stage, "boss_rays").object();
    Object& swimmer = stage.add_child("swimmer");
    caught.bossImage = add_picture(swimmer, {}, {400, 350});
    stage.add_child("sparkles")
        .add<Particles>("ui_sparkle",
                        ParticleRecipe{.count = 9, .loops = true, .life = 1.3f, .area = {430, 330}, .speed = {4, 12}});
    // Moves the holder and not the picture, leaving the picture's own position alone. It drifts 6
    // up and down, once in about 2.6 seconds.
    stage.add<Motion>([&rays, &swimmer](float seconds) {
        rays.rotation = seconds * 20;
        swimmer.position.y = 6 * std::sin(seconds * 2.4f);
    });

    caught.title_txt = add_label(column, {kFill, 46}, outlined(34, kGold));
    caught.t = add_ranks(column);
    Object& note = add_row(column, kFillBoth, {.padding = {16, 6}});
    wear_skin(note, "ui_inset");
    caught.expl_txt = add_label(note, kFillBoth, centred(22));
    add_text_button(column, "확인", kAnswerSize, ACTION(hub, pop_get_boss_x));
}

}  // namespace

// The UIManager must exist by now: both windows store their hidden root in it and send their
// closing taps to it.
void build_boss_windows(GameScene& scene) {
    UIManager& hub = scene.the<UIManager>();
    build_boss_list(scene, hub);
    build_boss_caught(scene, hub);
}

}  // namespace pier
