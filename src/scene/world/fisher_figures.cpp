// The twelve fishers and the mayor, with their rods, hats and lines, and the main character's speech bubble.
#include "core/game_var.h"
#include "engine/animator.h"
#include "engine/graphics/stroke.h"
#include "fishing/figure.h"
#include "fishing/fisher_manager.h"
#include "fishing/fishing_lines.h"
#include "fishing/talk_box.h"
#include "scene/builders.h"
#include "scene/kit/widgets.h"
#include "scene/world/fisher_animations.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

constexpr Vec2 kFiguresOrigin{297, 524};
constexpr Vec2 kVisitorOffset{-74, -5};
constexpr FisherSlot kSlotBesideVisitors = 2;
constexpr float kStepAside = 40;
constexpr int kFacingLeft = 180;

struct Figure {
    kim& behaviour;
    stickman& look;
    FigureRig rig;
};

// Unturned, a figure looks to the right. It begins hidden.
Figure add_figure(Object& parent, std::string name, const std::string& who, int seed, fishing_line_manager& lines) {
    Object& self = parent.add_child(std::move(name));
    self.set_active(false);
    auto& behaviour = self.add<kim>();
    behaviour.afishing_line_manager = lines;

    Object& look_object = self.add_child("stickman");
    auto& look = look_object.add<stickman>();
    look.visitor_offset = kVisitorOffset;
    behaviour.astickman = look;

    Object& mirror = look_object.add_child("mirror");
    mirror.scale.x = -1;
    const FigureRig rig = add_figure_rig(mirror, who);
    behaviour.kim_animator = look_object.add<Animator>();
    animate_fisher(*behaviour.kim_animator, rig, seed);
    return {behaviour, look, rig};
}

void add_rods(const Figure& figure) {
    for (int level = 1; level <= std::ssize(figure.look.rods); ++level) {
        Object& rod = add_sprite(*figure.rig.hand, "rod_" + std::to_string(level)).object();
        rod.name = "낚시대_" + std::to_string(level);
        rod.set_active(false);
        figure.look.rods[level - 1] = rod;
    }
    // Lays the space of the rod tips' table along the drawn rods.
    Object& axis = figure.rig.hand->add_child("rod_axis", {-7.2f, 61});
    axis.rotation = 90;
    axis.scale = Vec2{19.5f};
    figure.look.rod_spot = axis.add_child("rod_spot");
}

void add_hats(const Figure& figure, int slot) {
    const FigureRig& rig = figure.rig;
    rig.skull->name = stickman::GetFaceName(slot);
    figure.look.face = rig.skull;
    for (int number = 1; number <= std::ssize(figure.look.hats); ++number) {
        Object& hatted = rig.head->add_child(stickman::GetHatName(slot, number));
        // The face is shared by all the heads and comes after them; the depth brings the brim over it.
        add_sprite(hatted, rig.who + "_head_hatted");
        add_sprite(hatted, "hat_" + std::to_string(number + 1)).object().depth = -0.2f;
        hatted.set_active(false);
        figure.look.hats[number - 1] = hatted;
    }
    rig.face->object().move_to_front();
}

Object& add_speech_bubble(Object& figure) {
    // Its origin is the tip of the tail, which it grows from. It undoes the figure's turn, so that it can be read.
    Object& bubble = figure.add_child("talk_box", {-6, 148});
    bubble.turn_y = kFacingLeft;
    bubble.order = kWorldLabelOrder + 20;
    bubble.set_active(false);

    Object& paper = add_row(bubble, {210, 68}, {.padding = {12, 7}});
    paper.position = {10, 47};
    wear_skin(paper, "speech_bubble");
    add_sprite(bubble, "speech_tail", {4, 13});
    bubble.add<talk_box>().speechText = add_label(paper, kFillBoth, centred(19));
    return bubble;
}

FishingLine& add_line(Object& lines, FisherSlot slot, Object& rod_tip, Object& water) {
    Object& self = lines.add_child(figure_name(slot));
    self.set_active(false);
    // The lines of the two upper floors would cross everything below them: only a fight shows their whole length.
    self.add<Stroke>().color = kWhite.with_alpha(slot < 6 ? 0.9f : 0);
    auto& line = self.add<FishingLine>();
    line.startPoint = rod_tip;
    line.endPoint = water;
    return line;
}

// A whole line shows only while it is taut. Its upper end hangs from the rod whenever the float is out.
class LineTop : public Sprite {
public:
    LineTop(const FishingLine& line, const Object& bobber) : Sprite("line_top"), line_(line), bobber_(bobber) {}

    // It is placed only here, when the rod has been posed.
    void draw(const Brush& brush) override {
        if (!GameVar.SEE_STORY_START || !bobber_.is_active()) return;
        const Vec2 tip = line_.startPoint->world_position();
        const Vec2 reach = tip - line_.endPoint->world_position();
        const Vec2 up = reach / length(reach);
        Brush hanging = brush;
        hanging.to_screen = brush.view * Affine{{up.y, -up.x}, up, tip};
        Sprite::draw(hanging);
    }

private:
    const FishingLine& line_;
    const Object& bobber_;
};

// A visitor stops just where this fisher stands, who shuffles to the left as he comes.
void make_room_for_visitors(const stickman& own, Object& figures) {
    Object& feet = *own.object().find("mirror");
    feet.add<Motion>([&feet, &own, everyone = figures.get_all_below<stickman>()](float) {
        feet.position.x = 0;
        for (const stickman* other : everyone) {
            if (own.is_visiting() || !other->is_visiting() || !other->object().is_active_in_hierarchy()) continue;
            const float gap = own.object().world_position().x - other->object().world_position().x;
            feet.position.x = kStepAside * clamp01(1 - gap / kStepAside);
        }
    });
}

}  // namespace

void build_fisher_figures(GameScene& scene) {
    auto& manager = scene.the<fisher_manager>();
    Object& figures = scene.world.add_child("fishers", kFiguresOrigin);
    figures.order = kFigureOrder;

    auto& lines = scene.world.add_child("fishing_lines").add<fishing_line_manager>();
    lines.object().order = kFigureOrder - 1;  // so that none runs across a face
    Object& line_tops = scene.world.add_child("fishing_line_tops");
    line_tops.order = lines.object().order;
    lines.pos_obj_t = scene.world.find("show_fish_pos");

    for (int slot = 0; slot < kFisherCount; ++slot) {
        FisherData& fisher = manager.fishers[slot];
        const Figure figure = add_figure(figures, figure_name(slot), "fisher_" + std::to_string(slot), slot, lines);
        add_rods(figure);
        add_hats(figure, slot);
        const FishingLine& line = add_line(lines.object(), slot, *figure.look.rod_spot, *fisher.spawnPoint);
        line_tops.add_child(figure_name(slot)).add<LineTop>(line, *fisher.bobberObj);
        figure.behaviour.myBobber = fisher.bobberObj;

        fisher.characterObj = figure.behaviour.object();
        fisher.characterObj->position = *named_point(fishing_point_name(slot));
        fisher.characterObj->turn_y = kFacingLeft;
    }

    Object& main_character = *manager.fishers[0].characterObj;
    main_character.set_active(true);
    main_character.get<kim>()->talkBox = add_speech_bubble(main_character);
    scene.the<UIManager>().character = main_character;

    manager.mayer = add_figure(figures, "mayer", "mayor", kFisherCount, lines).behaviour.object();
    make_room_for_visitors(*figure_of(manager.fishers[kSlotBesideVisitors]).astickman, figures);
}

}  // namespace pier
