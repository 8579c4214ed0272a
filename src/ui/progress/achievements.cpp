// Measures, draws and pays the achievements.
#include "ui/progress/achievements.h"

#include <algorithm>

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/services/services.h"
#include "engine/widgets/button.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Caps both the count that facilities_owned reports and the claims that a repeat-type "sisul" row
// may make, so the two limits stay equal.
constexpr int kCountedFacilities = 20;

// Both ends are included, and a range with first above last sums to 0.
int sum_over(int first, int last, int (*term)(int)) {
    int sum = 0;
    for (int i = first; i <= last; ++i) sum += term(i);
    return sum;
}

int main_level() {
    return GameVar.FisherLV[0];
}

int friends_hired() {
    return sum_over(1, kFisherCount - 1, [](int slot) { return GameVar.hired(slot) ? 1 : 0; });
}

int workers_hired() {
    return sum_over(0, kWorkerCount - 1, [](int worker) { return GameVar.worker_hired(worker) ? 1 : 0; });
}

// A floor counts only its levels above the first: one at level 1 adds 0, one at level 3 adds 2.
int remodels_done() {
    return sum_over(1, kFloorCount, [](int floor) { return GameVar.house_level(floor) - 1; });
}

int friends_levels() {
    return sum_over(1, kFisherCount - 1, [](int slot) { return GameVar.hired(slot) ? GameVar.FisherLV[slot] : 0; });
}

int facilities_owned() {
    return std::min(static_cast<int>(std::ranges::count(GameVar.SISUL_OWNED, true)), kCountedFacilities);
}

// Ties an achievement id to the function that counts it. most_repeats limits repeat-type rows
// only; for goal-type rows the number of goals is the limit.
struct Measure {
    std::string_view id;
    int (*value)();
    int most_repeats;
};

constexpr Measure kMeasures[] = {
    {"lv_kim", main_level, 0},
    {"fisher_add", friends_hired, 11},
    {"factory_add", workers_hired, 12},
    {"remodel", remodels_done, 16},
    {"fisher_total_lv", friends_levels, 0},
    {"sisul", facilities_owned, kCountedFacilities},
};

// The result points into the static table, so it stays valid; an unknown id gives null.
const Measure* find_measure(std::string_view id) {
    const auto* found = std::ranges::find(kMeasures, id, &Measure::id);
    return found == std::end(kMeasures) ? nullptr : found;
}

}  // namespace

int upjuk_helper::GetCurrentValue(std::string_view id) {
    const Measure* measure = find_measure(id);
    return measure ? measure->value() : 0;
}

bool upjuk_helper::HasRewardAvailable(const std::vector<pop_upjuk::Achievement>& list) {
    return std::ranges::any_of(list, &pop_upjuk::Achievement::is_claimable);
}

// A repeat-type row with an unknown id gets 0, so it counts as completed at once and pays nothing.
int pop_upjuk::Achievement::most_claims() const {
    if (!isRepeatType) return static_cast<int>(goals.size());
    const Measure* measure = find_measure(id);
    return measure ? measure->most_repeats : 0;
}

// The completion test must come first, because it keeps goals[step] within the list. A repeat-type
// row with 3 units and 2 claims is claimable; after the third claim 3 > 3 fails until another unit
// is counted.
bool pop_upjuk::Achievement::is_claimable() const {
    if (is_completed()) return false;
    const int current = upjuk_helper::GetCurrentValue(id);
    return isRepeatType ? current > step : current >= goals[step] && claimedValue < goals[step];
}

void pop_upjuk::load_progress() {
    for (Achievement& a : list) {
        // The upper bound lets a finished row keep step equal to its number of claims, while a
        // larger stored value cannot index past the goals.
        a.step = clamp(services.store->get_int("ACH_STEP_" + a.id), 0, a.most_claims());
        // A stored goal beyond the claims made would block the row for good.
        const int last_goal = a.isRepeatType || a.step == 0 ? 0 : a.goals[a.step - 1];
        // With goals 10, 20, 30 and step 2, a stored 30 is cut to 20, so the third goal can still
        // be claimed.
        a.claimedValue = clamp(services.store->get_int("ACH_CLAIM_" + a.id), 0, last_goal);
    }
}

void pop_upjuk::store_progress() const {
    for (const Achievement& a : list) {
        services.store->set_int("ACH_STEP_" + a.id, a.step);
        services.store->set_int("ACH_CLAIM_" + a.id, a.claimedValue);
    }
    // The rubies go into the same commit as the claim, so this save cannot wait for a purchase under way.
    GameVar.SaveOnLeaving();
    services.store->flush();
}

void pop_upjuk::OnClickReceive(Achievement& a) {
    // Checked again at the tap, so a row that has nothing to pay is only redrawn. Several units
    // waiting are paid one for each tap.
    if (a.is_claimable()) {
        play("success");
        GameVar.JEWEL += a.reward;
        aUIManager->SetJewel();
        toast(tr("루비") + "  " + std::to_string(a.reward));
        // Must run before step moves on, since goals[step] would then be the next goal or lie past
        // the end.
        if (!a.isRepeatType) a.claimedValue = a.goals[a.step];
        ++a.step;
        store_progress();
    }
    Refresh(a);
}

void pop_upjuk::Refresh(const Achievement& a) {
    a.titleTxt->set_text(tr(a.title));
    a.btn->interactable = a.is_claimable();
    a.btnImg->color = a.is_claimable() ? activeColor : disableColor;
    // Returns early because a finished goal-type row has no goals[step] left to read.
    if (a.is_completed()) {
        a.progressTxt->set_text(tr("업적완료"));
        a.gauge->fill = 1;
        return;
    }
    const int current = upjuk_helper::GetCurrentValue(a.id);
    // A repeat-type row shows the units not yet claimed: 5 units and 3 claims read "2/1", with the
    // gauge clamped to full. The lower bound covers a count that is below the claims.
    const int reached = a.isRepeatType ? std::max(current - a.step, 0) : current;
    const int goal = a.isRepeatType ? 1 : a.goals[a.step];
    a.progressTxt->set_text(std::to_string(reached) + "/" + std::to_string(goal));
    a.gauge->fill = clamp01(static_cast<float>(reached) / static_cast<float>(goal));
}

void pop_upjuk::RefreshAll() {
    for (const Achievement& a : list) Refresh(a);
}

}  // namespace pier
