/*
 * Shows the freezer's contents from GameVar and lets the player accept or refuse each size class.
 * Every step redraws the amounts, the worker icons and the factory covers, so these follow GameVar
 * without being told of a change. The toggle pictures are redrawn only when the panel is enabled
 * or a toggle is pressed. The add and consume effects are separate calls that move icons and leave
 * the stored amounts alone.
 */
#include "fishing/freezer_panel.h"

#include <algorithm>

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/tween.h"

namespace pier {
namespace {

// What goes with a size class that is accepted, or refused.
struct ToggleState {
    const char* sprite;
    // Korean source text, which goes through tr before it is shown.
    const char* message;
};
constexpr ToggleState kToggleStates[kFloorCount][2] = {
    {{"toggle_s_off", "소형물고기 안받음!"}, {"toggle_s_on", "소형물고기 받음!"}},
    {{"toggle_m_off", "중형물고기 안받음!"}, {"toggle_m_on", "중형물고기 받음!"}},
    {{"toggle_l_off", "대형물고기 안받음!"}, {"toggle_l_on", "대형물고기 받음!"}},
    {{"toggle_g_off", "초대형물고기 안받음!"}, {"toggle_g_on", "초대형물고기 받음!"}},
};

const ToggleState& toggle_state(int size_class) {
    // The acceptance flag serves as the second index: false picks the refused entry, true the
    // accepted one.
    return kToggleStates[size_class - 1][GameVar.freezer_accepts(size_class)];
}

bool is_freezer_full() {
    return GameVar.storage_total_amount >= GameVar.GetFreezerCapacity();
}

}  // namespace

void StorageManager::on_enable() {
    isFull = !is_freezer_full();  // so that the warning is drawn afresh
    step();
    set_toggle();
}

void StorageManager::step() {
    UpdateAllUI();
    UpdateWorkerIcons();
    UpdateFactoryState();
}

// Gives null outside the sections. The loops over kFloorCount use the result untested, so there
// must be a section for every floor.
StorageManager::Section* StorageManager::section(int size_class) {
    return size_class >= 1 && size_class <= std::ssize(sections) ? &sections[size_class - 1] : nullptr;
}

void StorageManager::UpdateAllUI() {
    const bool full = is_freezer_full();
    // The exchange stores the new state and yields the old one, so the warning is switched only
    // when the state changes, not at every step.
    if (std::exchange(isFull, full) != full && fullWarningObj) fullWarningObj->set_active(full);

    const int total = GameVar.storage_total_amount;
    const int capacity = GameVar.GetFreezerCapacity();
    std::string text = tr("총 보관 어획량") + " " + std::to_string(total) + "/" + std::to_string(capacity);
    if (full) text += " <color=red>" + tr("꽉참") + "</color>";
    totalStorageTxt->set_text(text);
    totalStorageTxt->color = kBlack;
    // The casts keep the division from being a whole-number one, which would give 0 until the
    // freezer is full. The clamp holds the bar at 1 if the total exceeds the capacity.
    totalStorageBar->fill = clamp01(static_cast<float>(total) / static_cast<float>(capacity));

    for (int size_class = 1; size_class <= kFloorCount; ++size_class) {
        section(size_class)->amountTxt->set_text(std::to_string(GameVar.freezer_bin(size_class)));
    }
}

void StorageManager::UpdateWorkerIcons() {
    for (int worker = 0; worker < kWorkerCount; ++worker) {
        // Workers are numbered straight through, three to a size class: worker 7 is icon 1 of
        // section 2, which is size class 3.
        SetIcon(sections[worker / 3].workerIcons, worker % 3, GameVar.worker_hired(worker));
    }
}

void StorageManager::SetIcon(std::span<const Handle<Object>> icons, std::size_t index, bool shown) {
    if (index < icons.size() && icons[index]) icons[index]->set_active(shown);
}

void StorageManager::UpdateFactoryState() {
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        if (Object* cover = section(floor)->noFactory) cover->set_active(!GameVar.factory_built(floor));
    }
}

void StorageManager::set_toggle() {
    for (int size_class = 1; size_class <= kFloorCount; ++size_class) {
        section(size_class)->toggle->set_sprite(GetSprite(toggle_state(size_class).sprite));
    }
}

void StorageManager::toggle(int size_class) {
    play("button");
    // A reference into GameVar, so the flip below changes the stored setting. The pictures and the
    // message must come after it, since both read the setting again.
    bool& accepts = GameVar.freezer_accepts(size_class);
    accepts = !accepts;
    set_toggle();
    toast(tr(toggle_state(size_class).message));
}

void StorageManager::PlayAddEffect(int size_class) {
    const Section* shown = section(size_class);
    if (!shown || !shown->fishIcon) return;
    // A punch cut short would leave the icon at an odd size. Stopping it and restoring the scale
    // lets fish that arrive in quick succession each start from 1.
    kill_tweens(*shown->fishIcon);
    shown->fishIcon->scale = {1, 1};
    tween_punch(*shown->fishIcon, 0.2f, 0.3f, 10, 1);
}

void StorageManager::PlayConsumeEffect(int size_class, int place) {
    const Section* shown = section(size_class);
    // While the panel is hidden the effect is skipped, so no marks are spawned on the canvas for
    // it.
    if (!object().is_active_in_hierarchy() || !shown) return;
    // A place outside 0 to 2 throws here, whereas an unknown size class has already returned
    // quietly.
    Object& icon = *shown->workerIcons.at(place);
    kill_tweens(icon);
    tween_punch(icon, 0.25f, 0.3f, 10, 0.8f);
    ShowMinusOne(icon);
}

void StorageManager::ShowMinusOne(Object& icon) {
    // Placed on the canvas rather than under the icon, so the icon's punch doesn't stretch the
    // mark too.
    Object& mark = spawn(minusOnePrefab, canvasRect, icon.world_position());
    mark.position.y -= 30;
    mark.scale = {0, 0};
    Text& label = *mark.get_below<Text>();
    label.set_text("-1");
    sequence(mark)
        .append(tween_scale(mark, 1.3f, 0.15f).ease(Ease::OutBack))
        .append(tween_scale(mark, 1.0f, 0.1f))
        .join(tween_fade(label, 0, 0.5f).delay(0.2f));
    mark.destroy_after(0.6f);
}

}  // namespace pier
