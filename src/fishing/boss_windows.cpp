/*
 * Draws the monster list from the current boss index, starts the fight with that boss, and fills
 * the window of a caught one. Both windows read the game state when they are enabled, so they do
 * not follow a change while they stay open. The fight itself is begun by the fisher manager, once
 * the building requirement is met.
 */
#include "fishing/boss_windows.h"

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/widgets/button.h"
#include "fishing/boss_roster.h"
#include "fishing/boss_tug.h"
#include "fishing/fisher_manager.h"

namespace pier {
namespace {

struct RowLook {
    Color picture, button, state;
};
constexpr RowLook kBeaten{kWhite, kWhite, {1, 1, 0, 1}};
constexpr RowLook kCurrent{kBlack, kWhite, kWhite};
constexpr RowLook kLocked{kBlack, Color::bytes(82, 82, 82), Color::bytes(135, 135, 135)};

void draw_row(const pop_boss::BossItem& item, const RowLook& look, std::string_view state) {
    item.fishImage->color = look.picture;
    // The look is recognised by its address, not its colours, so the current row must be given
    // kCurrent itself and not a copy.
    item.button->interactable = &look == &kCurrent;
    item.button->object().get<Image>()->color = look.button;
    item.stateText->color = look.state;
    item.stateText->set_text(state);
}

}  // namespace

void pop_boss::on_enable() {
    for (int i = 0; i < std::ssize(items); ++i) {
        if (i < GameVar.boss_index) {
            draw_row(items[i], kBeaten, "CLEAR");
            items[i].nameText->set_text(tr(GameVar.bossNames.at(i)));
        } else if (i == GameVar.boss_index) {
            draw_row(items[i], kCurrent, tr("도전가능"));
        } else {
            draw_row(items[i], kLocked, tr("잠김"));
        }
    }
    for (int i = 0; i < std::ssize(abandom_obj); ++i) {
        // Places 0 and 1 ask for ending 1, places 2 and 3 for ending 2.
        const bool has_come = GameVar.ending(i / 2 + 1);
        abandom_obj[i]->set_active(has_come);
        abandom_lock_obj[i]->set_active(!has_come);
    }
    crewLevelText->set_text(tr("낚시꾼 레벨 합계") + "  Lv." + std::to_string(BossTugSystem::GetTotalFisherLevel()));
}

void pop_boss::fish_boss_start() {
    if (!is_boss(GameVar.boss_index)) return;
    const Boss& boss = kBosses[GameVar.boss_index];
    // Reaching the figure is enough: boss 2 needs 30, so 29 is refused and 30 passes. A refusal
    // leaves the window open.
    if (GameVar.GAME_COMPLETE_PER < boss.least_completion) return refuse(boss.refusal);
    fisher_manager::Instance->start_boss_mode();
    GameVar.POP_UP = false;
    object().set_active(false);
}

void pop_get_boss::on_enable() {
    const int index = GameVar.boss_index;
    // This runs before the range test, so an index without a mark hides them all.
    for (Object* mark : t->children()) mark->set_active(mark->name == "level_" + std::to_string(index));
    if (!is_boss(index)) return;
    const Boss& boss = kBosses[index];
    bossImage->set_sprite(bossSprites.at(index));
    title_txt->set_text(tr(GameVar.bossNames[index]));
    expl_txt->set_text(tr("몸길이") + " : " + std::to_string(boss.metres) + "m\n" + tr(boss.description));
}

}  // namespace pier
