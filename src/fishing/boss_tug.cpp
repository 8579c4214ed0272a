/*
 * Plays the tug as one sideways shift shared by both icons and, if there is one, the rope.
 * Enabling resets the positions and fixes the crew's power for the whole tug; after that each
 * frame's drift and each tap go through MoveAll, which also looks for the end. Win and Lose stop
 * the play before they hand the result to the fisher manager.
 */
#include "fishing/boss_tug.h"

#include <algorithm>

#include "core/game_var.h"
#include "engine/log.h"
#include "fishing/boss_roster.h"
#include "fishing/figure.h"
#include "fishing/fisher_manager.h"

namespace pier {
namespace {

constexpr float shakeAmountX = 5, shakeSpeedX = 8;
constexpr float shakeAmountY = 2, shakeSpeedY = 80;

}  // namespace

bool BossTugSystem::IsFisherOwned(int slot) {
    return is_slot(slot) && GameVar.hired(slot);
}

int BossTugSystem::GetTotalFisherLevel() {
    int total = 0;
    for (int slot = 0; slot < kFisherCount; ++slot) total += IsFisherOwned(slot) ? GameVar.FisherLV[slot] : 0;
    return total;
}

// The fallback of 30 keeps an index outside the roster from reading past the table.
int BossTugSystem::GetBossTargetLevel() {
    return is_boss(GameVar.boss_index) ? bossLevelTargets[GameVar.boss_index] : 30;
}

// A crew of total level 300 has power 50 against a target of 600, and 150 against 200. The clamp
// keeps strength() between 0.1 and 2; above 1 the drift in step() changes sign and pulls towards
// winning.
float BossTugSystem::CalculatePlayerPower() const {
    const float share = static_cast<float>(GetTotalFisherLevel()) / static_cast<float>(GetBossTargetLevel());
    return bossPower * clamp(share, 0.1f, 2.0f);
}

void BossTugSystem::on_enable() {
    shakeTimer = 0;
    playerIcon->position.x = playerStartX;
    bossIcon->position.x = bossStartX;
    // The rope keeps its own resting height: where the last tug left it, it was in mid-swing.
    ropeBasePos.x = 0;
    if (rope) rope->position = ropeBasePos;
    playerPower = CalculatePlayerPower();
    isGame = true;
}

void BossTugSystem::step() {
    if (isGame) MoveAll(frame_time() * autoSpeed * (1 - strength()));
}

void BossTugSystem::OnTouch() {
    if (!isGame) return;
    MoveAll(frame_time() * strength() * -touchForce);
    shakeBoost = std::min(shakeBoost + 5, 10.0f);
}

void BossTugSystem::MoveAll(float move) {
    playerIcon->position.x += move;
    bossIcon->position.x += move;
    if (rope) swing_rope(move);

    if (bossIcon->position.x <= loseLineX) {
        // The overshoot is given back to all three, so their spacing holds: a boss icon at 3 moved
        // by -5 stands at -2, and a shift of 2 leaves it on the line at 0.
        const float overshoot = loseLineX - bossIcon->position.x;
        playerIcon->position.x += overshoot;
        if (rope) rope->position.x += overshoot;
        bossIcon->position.x = loseLineX;
        Win();
    } else if (playerIcon->position.x >= loseLineX) {
        Lose();
    }
}

void BossTugSystem::swing_rope(float move) {
    shakeTimer += frame_time();
    ropeBasePos.x += move;
    // The swing is added to a base that holds none of it, so the offsets do not pile up from frame
    // to frame.
    rope->position = ropeBasePos + Vec2{(shakeAmountX + shakeBoost) * std::sin(shakeSpeedX * shakeTimer),
                                        (shakeAmountY + shakeBoost * 0.5f) * std::sin(shakeSpeedY * shakeTimer)};
    // The cap keeps a frame longer than 0.2 seconds from carrying the boost past zero.
    shakeBoost = mix(shakeBoost, 0.0f, std::min(5 * frame_time(), 1.0f));
}

void BossTugSystem::Win() {
    isGame = false;
    log_info("승리!");
    fisher_manager::Instance->success_boss();
}

void BossTugSystem::Lose() {
    isGame = false;
    log_info("패배!");
    fisher_manager::Instance->lose_boss();
}

}  // namespace pier
