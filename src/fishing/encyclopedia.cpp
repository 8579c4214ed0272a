/*
 * Gathers its cells once at creation and refreshes them whenever the encyclopedia is enabled, so a
 * cell added later would not be updated.
 */
#include "fishing/encyclopedia.h"

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/stage.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/tutorial.h"

namespace pier {

void FishDogamItem::Refresh() {
    // The range test comes first, so a level outside 1 to kFloorCount shows the silhouette without
    // asking for its marks. The picture follows level and tierIndex but the multiplier follows
    // floor and tier, so both pairs must be set for the same fish.
    const bool is_caught = level >= 1 && level <= kFloorCount && GameVar.caught(level).at(tierIndex);
    fishImage->set_sprite(is_caught ? picture : silhouette);
    fishImage->color = is_caught ? kWhite : kBlack;
    txt->set_text(format_number(GameVar.GetFishMultiplier(floor, tier), "0.##") + tr("배"));
}

void pop_dogam::on_create() {
    aUIManager = find_tagged<UIManager>("ui_manager");
    for (FishDogamItem* item : object().get_all_below<FishDogamItem>()) items.emplace_back(item);
}

void pop_dogam::UpdateUI() {
    for (FishDogamItem* item : items) item->Refresh();
}

void pop_dogam::explain(int dialogue) {
    // It would take the place of the lesson that asks for the pearl, and could not be tapped away.
    if (TutorialManager::is_at(TutorialManager::kTapPearl)) return refuse_during_tutorial();
    play("pops");
    aUIManager->show_dialog(dialogue);
}

}  // namespace pier
