// What all tab headers share: the front and back looks, the pop, the locks and the pages.
#include "ui/hud/tab_header.h"

#include "core/fx/feedback.h"
#include "engine/ease.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/widgets/button.h"

namespace pier {
namespace {

// Switches tabs by moving their buttons between a front and a back layer and showing the page with
// the same number. A click passes the lock check, then `SetFrontByID` restyles the buttons and
// `SetPopup` changes the page; showing the header does both for tab 1. The scales recorded at
// creation are what the pop returns to, so they must be taken before any pop runs.
constexpr Color kFrontTint = Color::bytes(238, 227, 210);
constexpr Color kBackTint = Color::bytes(120, 112, 98);

int id_of(const Object& tab) {
    return tab.get<ButtonInfo>()->id;
}

void dress(Object& tab, Object& layer, Color tint, Color ink) {
    tab.set_parent(layer, false);  // the two layers share their origin
    tab.get<Image>()->color = tint;
    tab.find("num")->get<Text>()->color = ink;
}

}  // namespace

void TabHeader::on_create() {
    for (Object* tab : btns) {
        // Stored in the order of `btns` but read by id, so the tab with id 1 must come first, id 2
        // second, and so on.
        baseScales.push_back(tab->scale);
        tab->get<Button>()->action = ACTION(*this, OnButtonClick, id_of(*tab));
    }
}

void TabHeader::on_enable() {
    SetFrontByID(1);
    SetPopup(1);
}

void TabHeader::OnButtonClick(int id) {
    if (is_locked(id)) return refuse("아직 이용할수 없습니다");
    play("button");
    SetFrontByID(id);
    SetPopup(id);
}

void TabHeader::SetFrontByID(int id) {
    for (Object* tab : btns) id_of(*tab) == id ? bring_to_front(*tab) : send_to_back(*tab);
}

void TabHeader::bring_to_front(Object& tab) {
    dress(tab, *frontParent, kFrontTint, kBlack);
    // A quick second click may cut off the previous tab's pop halfway; `send_to_back` puts that
    // tab's scale right in the same pass.
    stop_routines();
    start_routine(pop(tab, resting_scale_of(tab)));
}

void TabHeader::send_to_back(Object& tab) {
    dress(tab, *backParent, kBackTint, kWhite);
    tab.scale = resting_scale_of(tab);
}

Vec2 TabHeader::resting_scale_of(const Object& tab) const {
    // `at` throws for an id outside 1 to the number of tabs; 0 wraps round to a huge index.
    return baseScales.at(static_cast<std::size_t>(id_of(tab)) - 1);
}

void TabHeader::SetPopup(int id) {
    for (const Object* tab : btns) page(id_of(*tab)).set_active(id_of(*tab) == id);
}

void TabHeader::label_tab(int id, std::string_view text) {
    Object& label = *btns.at(static_cast<std::size_t>(id) - 1)->find("num");
    // Otherwise the label's own translation could replace the text written next.
    label.get<LocalizedText>()->set_enabled(false);
    label.get<Text>()->set_text(is_locked(id) ? "???" : text);
}

Object& TabHeader::page(int id) const {
    return *Handle(object().find("pop_" + std::to_string(id)));
}

Routine TabHeader::pop(Handle<Object> tab, Vec2 resting_scale) {
    // Two halves of `animTime` each, up and back: at 60 frames a second, 0.08 s takes five frames
    // a half.
    const Vec2 stops[] = {resting_scale, resting_scale * popScale, resting_scale};
    for (int half = 0; half < 2; ++half) {
        for (float t = 0; t < animTime;) {
            t += frame_time();
            tab->scale = mix(stops[half], stops[half + 1], eased(Ease::OutCubic, t / animTime));
            co_await NextFrame();
        }
    }
    // The last frame may overshoot `animTime`, so the exact scale is set at the end.
    tab->scale = resting_scale;
}

}  // namespace pier
