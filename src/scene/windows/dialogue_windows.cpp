// The two dialogue windows: a paper panel along the bottom, with the speaker standing behind it.
#include <algorithm>

#include "engine/animator.h"
#include "engine/graphics/camera.h"
#include "scene/builders.h"
#include "scene/kit/rewards.h"
#include "scene/kit/windows.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/dialogue_scripts.h"
#include "ui/story/dialogue_window.h"

namespace pier {
namespace {

constexpr Vec2 kPanelSize{628, 208};
constexpr float kPanelMargin = 6;
constexpr float kPanelTop = kPanelMargin + kPanelSize.y;
constexpr Vec2 kPortraitSize{240, 250};
constexpr float kPortraitX = 170;
// Where the water meets the land, in the world.
constexpr float kShoreline = 490;
constexpr Color kLightShade = kShade.faded(0.6f);

Object& add_dimmer(Object& parent, Vec2 size) {
    Object& dimmer = add_box(parent, size, "dimmer");
    dimmer.add<Image>("white").color = kLightShade;
    return dimmer;
}

// Covers the land from the top of the screen down to the shore, wherever a pinch has taken the view, so that a pearl
// afloat is never under it.
class LandCover : public Component {
    void step() override {
        const float shore = std::clamp(world_to_screen({0, kShoreline}).y, kPanelTop, kScreenSize.y);
        const Vec2 offset{0, shore - kScreenSize.y / 2};
        if (object().layout().offset != offset) object().pin(kTop, offset);
    }
};

// Blocks the display and the panel but neither the water nor a window that the player still has to close.
Object& add_pearl_frame(Object& window) {
    Object& frame = add_box(window, kFillBoth, "pearl_frame");
    Object& over_land = add_box(frame, {kFill, kScreenSize.y}).pin(kTop, {0, kShoreline - kScreenSize.y / 2});
    over_land.add<LandCover>();
    over_land.order = kBottomBarOrder;
    over_land.blocks_pointer = true;
    add_box(frame, {kFill, kPanelTop}).pin(kBottom, {0, kPanelTop / 2}).blocks_pointer = true;
    return frame;
}

// Dalgu and his inner voice stand on the left, and whoever he talks to faces him from the right.
void add_speaker(Object& window, pop_convers& script) {
    Object& footing = add_box(window, {}, "footing").pin(kBottom, {0, kPanelTop - 5});
    Object& place = footing.add_child("place");
    script.characterTr = place.add_child("character");
    script.characterImage = add_picture(*script.characterTr, "portrait_0", kPortraitSize);
    script.characterImage->object().position.y = kPortraitSize.y / 2;
    for (int speaker = 0; speaker < speakers::kSpeakerCount; ++speaker) {
        script.characterSprites.push_back("portrait_" + std::to_string(speaker));
    }

    place.add<Motion>([&place, &script](float seconds) {
        const std::string_view portrait = script.characterImage->sprite_name();
        const bool is_dalgu = portrait == script.characterSprites[speakers::kDalgu];
        const bool stands_left = is_dalgu || portrait == script.characterSprites[speakers::kNarrator];
        // He steps back while the pearl has to be seen.
        const float size = pop_convers::waits_for_pearl() ? 0.5f : 1;
        const float x = kPortraitX + (1 - size) * kPortraitSize.x / 2;
        place.position.x = stands_left ? -x : x;
        place.scale = Vec2{is_dalgu ? -1 : 1, 1 + 0.012f * std::sin(seconds * 3)} * size;
    });
}

void add_panel(Object& window, pop_convers& script) {
    Object& panel = add_column(window, kPanelSize, {.padding = {36, 28, 40, 34}});
    panel.pin(kBottom, {0, kPanelMargin + kPanelSize.y / 2});
    wear_skin(panel, "ui_dialogue");
    script.dialogueText = add_label(panel, kFillBoth, {.size = 29, .align = Align::Start, .line_height = 1.35f});

    Object& corner = add_box(panel, {}).pin(kBottomRight, {-40, 36});
    Sprite& arrow = add_sprite(corner, "ui_next");
    corner.add<Motion>([&arrow, &script](float seconds) {
        arrow.object().position.y = 4 * std::abs(std::sin(seconds * 4));
        arrow.color.a = pop_convers::waits_for_pearl() || script.waits_for_choice() ? 0 : 1;
    });

    Object& hand = add_box(panel, {}, "first_finger").pin(kTopRight, {-130, -36});
    add_sprite(hand, "ui_hand").object().rotation = 160;
    hand.scale = {1.2f, 1.2f};
    hand.set_active(false);
    script.first_finger = hand;
}

// They stand where Dalgu would, as his two possible answers.
void add_choices(Object& window, pop_convers& script) {
    Object& accept = add_button(window, {280, 96}, ACTION(script, btn_2)).object();
    add_caption(accept, "테스트 받기", {kFill, 34}, centred(25));
    script.price_txt = add_sum(accept, "icon_ruby", {kFill, 36}, centred(25)).text;
    script.btn_2_obj = accept.pin(kBottom, {-150, kPanelTop + 140});

    Image& decline = add_text_button(window, "다음에 할게요", {280, 66}, ACTION(script, btn_1), kPaper);
    script.btn_1_obj = decline.object().pin(kBottom, {-150, kPanelTop + 47});
}

Object& add_dialogue_window(GameScene& scene, std::string name, int order) {
    Object& window = add_screen(scene, std::move(name), order);
    auto& script = window.add<pop_convers>();
    script.tap_area = add_dimmer(window, kFillBoth);
    script.tap_area->add<Button>(ACTION(script, OnClick)).gives = false;
    script.pearl_frame = add_pearl_frame(window);
    add_speaker(window, script);
    add_panel(window, script);
    add_choices(window, script);
    return window;
}

}  // namespace

void build_dialogue_windows(GameScene& scene) {
    auto& hub = scene.the<UIManager>();
    hub.pop_convers = add_dialogue_window(scene, "pop_convers", kDialogueOrder);
    hub.pop_convers_fr = add_dialogue_window(scene, "pop_convers_fr", kDialogueOrder + 10);
}

}  // namespace pier
