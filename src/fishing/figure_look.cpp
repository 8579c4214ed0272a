// What a figure holds and wears.
#include "core/game_manager.h"
#include "core/game_var.h"
#include "engine/log.h"
#include "fishing/figure.h"

namespace pier {
namespace {

struct RodTip {
    Vec2 position;
    float depth;
};

// By rod level - 1, in a space whose x axis runs along the rod.
constexpr RodTip kRodTips[] = {
    {{-0.163f, -0.049f}, 1.64f}, {{0.287f, -0.07f}, -0.03f}, {{0.55f, -0.08f}, -0.03f},
    {{0.849f, -0.081f}, -0.03f}, {{1.17f, -0.02f}, -0.03f},
};

// Indexed by slot, so it needs an entry for each index that is_slot accepts.
constexpr std::array kFaceNames{
    "얼굴라인",          "얼굴라인_솔바",     "얼굴라인_중개인", "얼굴라인_여자",
    "얼굴라인_겁쟁이",   "얼굴라인_할아버지", "얼굴라인_아저씨", "얼굴라인_양아치_1",
    "얼굴라인_양아치_2", "얼굴라인_로봇_1",   "얼굴라인_로봇_2", "얼굴라인_로봇_3",
};

}  // namespace

std::string stickman::GetFaceName(int index) {
    return is_slot(index) ? kFaceNames[index] : "얼굴";
}

// Builds on GetFaceName: slot 1 with hat 3 gives "얼굴라인_솔바_모자_3", and an index that is no slot
// gives plain "모자_3".
std::string stickman::GetHatName(int index, int hatIndex) {
    return (is_slot(index) ? GetFaceName(index) + "_모자_" : "모자_") + std::to_string(hatIndex);
}

int stickman::slot() const {
    return figure_slot(object().parent()->name);
}

void stickman::on_create() {
    GameManager::GetInstance().aDataLoadEndEvent.subscribe(this, &stickman::set_data);
    const int own = slot();
    if (!is_slot(own)) return;
    // By the hire flag: a friend saved between his hiring and his arrival is created before he is marked as fishing.
    if (own == 0 ? GameVar.SEE_STORY_START : GameVar.hired(own)) set_rod(true);
    set_hat();
}

void stickman::set_data() {
    if (slot() != 0 || !GameVar.SEE_STORY_START) return;
    set_rod(true);
    set_hat();
}

// Without tt, or outside the slots, the level is 0. That matches no i + 1, so each rod is hidden
// and set_rod_spot leaves the spot where it was.
void stickman::set_rod(bool tt) {
    const int own = slot();
    const int level = tt && is_slot(own) ? GameVar.Fisher_Rod_LV[own] : 0;
    for (int i = 0; i < std::ssize(rods); ++i) {
        if (rods[i]) rods[i]->set_active(level == i + 1);
    }
    set_rod_spot(level);
    if (tt && own == 0) log_info(":::kim" + std::to_string(level));
}

void stickman::set_rod_spot(int aa) {
    if (aa < 1 || aa > std::ssize(kRodTips)) return;
    rod_spot->position = kRodTips[aa - 1].position;
    rod_spot->depth = kRodTips[aa - 1].depth;
}

// The first hat belongs to level 2, so level 3 shows hats[1] while levels 0 and 1 show none. The
// bare face returns whenever no hat was switched on, even if the worn level's entry is empty.
void stickman::set_hat() {
    const int own = slot();
    if (!is_slot(own)) return;
    bool is_bare = true;
    for (int i = 0; i < std::ssize(hats); ++i) {
        if (!hats[i]) continue;
        const bool worn = GameVar.Fisher_Hat_LV[own] == i + 2;
        hats[i]->set_active(worn);
        is_bare = is_bare && !worn;
    }
    if (face) face->set_active(is_bare);
}

void stickman::show_as_visitor(bool visiting) {
    is_visiting_ = visiting;
    const Object& figure = *object().parent();
    object().turn_y = visiting ? figure.turn_y : 0;
    // The offset is meant in the space of the figure's parent, but this object is the figure's
    // child. The inverse turns the point into the figure's own space, so the figure's turn and
    // scale do not distort the offset.
    object().position = visiting ? figure.to_parent().inverse_of(figure.position + visitor_offset) : Vec2{};
    object().depth = visiting ? -1 : 0;
}

}  // namespace pier
