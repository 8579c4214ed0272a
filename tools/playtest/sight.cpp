/*
 * Tells what a player could see and press on the screen right now. Everything starts from a survey
 * of the shown objects; buttons are then checked against the interface hits at their centre,
 * colliders against the interface, too, and the other colliders. The list of pressable things and
 * reach_for share these checks, so a thing in the list can be reached by its name as long as the
 * screen stays the same.
 */
#include "playtest/sight.h"

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/camera.h"
#include "engine/graphics/survey.h"
#include "engine/graphics/text.h"
#include "engine/physics.h"
#include "engine/unicode.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_list.h"

namespace pier {
namespace {

std::string one_line(const Text& text) {
    std::string line = text.plain_text();
    std::ranges::replace(line, '\n', ' ');
    // A space that keeps two words on one line reads as any other.
    std::string read;
    // U+00A0 is two bytes in UTF-8, so a match writes one space and skips the second byte. Other
    // bytes are copied as they are.
    for (std::size_t at = 0; at < line.size(); ++at) {
        const bool no_break_space = line.compare(at, 2, "\u00A0") == 0;
        read += no_break_space ? ' ' : line[at];
        at += no_break_space;
    }
    return read;
}

bool has_caption(const Object& button, const std::string& caption) {
    // The text must have this button as its nearest one above, so a caption inside a nested button
    // does not count for the outer one.
    return std::ranges::any_of(button.get_all_below<Text>(), [&](const Text* text) {
        return text->is_running() && text->object().get_above<Button>() == button.get<Button>() &&
               one_line(*text) == caption;
    });
}

Rect screen_area(const Object& button) {
    // Interface objects need no camera, unlike the colliders below, whose world bounds go through
    // its view.
    return button.to_world().bounds_of(button.rect());
}

Rect screen_area(const Collider& collider) {
    return camera_view().bounds_of(collider.world_bounds());
}

// What keeps a tap on the centre from reaching the thing; empty when nothing does.
std::string obstacle(const Object& button) {
    const Vec2 centre = screen_area(button).centre();
    if (!kScreen.contains(centre)) return "is off screen";
    const std::vector<Object*> hits = interface_hits(centre);
    // Not being hit at all is told apart from being hit beneath something else. It also makes sure
    // that the list has a front for the next line.
    if (std::ranges::count(hits, &button) == 0) return "is scrolled out of view";
    return hits.front() == &button ? "" : "is covered by " + hits.front()->name;
}

std::string obstacle(const Collider& collider) {
    const Vec2 centre = screen_area(collider).centre();
    if (!kScreen.contains(centre)) return "is off screen";
    // The cover is asked for first, because it stops a tap before any collider gets it.
    if (const Object* cover = world_cover(centre)) return "is covered by " + cover->name;
    return collider_at(centre) == &collider ? "" : "is covered by " + collider_at(centre)->object().name;
}

Collider* pressable_collider(const Object& object) {
    auto* collider = object.get<Collider>();
    // Triggers are left out, as are colliders that are not running.
    return collider && collider->is_running() && !collider->is_trigger ? collider : nullptr;
}

}  // namespace

std::vector<Sighting> visible_texts() {
    std::vector<Sighting> texts;
    for (const Shown& shown : survey()) {
        auto* text = shown.object->get<Text>();
        if (!text || !text->is_enabled() || text->text().empty()) continue;
        // Cut to the visible part, so that a text scrolled out of its list has an empty area and
        // is skipped.
        const Rect area = shown.to_screen.bounds_of(text->typeset().bounds).clipped(shown.clip);
        // Either the object's alpha or the text's own colour can make it invisible.
        if (!area.is_empty() && shown.alpha * text->color.a > 0) texts.push_back({area, one_line(*text)});
    }
    return texts;
}

std::vector<Sighting> pressable_things() {
    std::vector<Sighting> things;
    for (const Shown& shown : survey()) {
        const Object& object = *shown.object;
        const auto* button = object.get<Button>();
        // Without an action name there would be nothing for a press command to say.
        if (button && button->interactable && !button->action.name.empty() && obstacle(object).empty()) {
            things.push_back({screen_area(object), button->action.name});
        }
        // Not an alternative to the button: one object can be listed twice, by its action and by
        // its own name.
        if (const Collider* collider = pressable_collider(object); collider && obstacle(*collider).empty()) {
            things.push_back({screen_area(*collider), object.name});
        }
    }
    return things;
}

Vec2 reach_for(const std::string& target) {
    std::string trouble = "is not shown";
    std::vector<Shown> shown = survey(true);
    // Tries the last surveyed first. The partition is stable, so this order holds among the
    // working buttons and among the others.
    std::ranges::reverse(shown);
    // Of several buttons with one name, a player would press the one that works.
    std::ranges::stable_partition(shown, [](const Shown& candidate) {
        const auto* button = candidate.object->get<Button>();
        return button && button->interactable;
    });
    // Action names are tried on all buttons before any caption, so a word that is both means the
    // action.
    for (const bool by_caption : {false, true}) {
        for (const Shown& candidate : shown) {
            const Object& object = *candidate.object;
            const auto* button = object.get<Button>();
            if (!button || !(by_caption ? has_caption(object, target) : button->action.name == target)) continue;
            auto* list = object.get_above<ScrollList>();
            // Scrolls only when something is in the way, then checks again, as scrolling may not
            // be enough.
            if (list && !obstacle(object).empty()) list->scroll_to(object);
            // The reason of the last candidate tried ends up in the error, as in "Fill is off
            // screen".
            trouble = obstacle(object);
            if (trouble.empty()) return screen_area(object).centre();
        }
    }
    for (const Shown& candidate : survey()) {
        const Collider* collider = pressable_collider(*candidate.object);
        const std::string& name = candidate.object->name;
        // Accepts the name without "(Clone)", so that a script need not spell it out.
        if (!collider || (name != target && name != target + "(Clone)")) continue;
        trouble = obstacle(*collider);
        if (trouble.empty()) return screen_area(*collider).centre();
    }
    throw std::runtime_error(target + " " + trouble);
}

bool has_hangul(std::string_view text) {
    // The range covers whole syllables; single letters such as ㅋ are outside it and do not count.
    return std::ranges::any_of(decode_utf8(text), [](char32_t letter) { return letter >= U'가' && letter <= U'힣'; });
}

}  // namespace pier
