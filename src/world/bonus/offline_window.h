// The window that counts up the offline earnings and pays them, once or three times over.
#pragma once

#include <string>

#include "core/big_int.h"
#include "engine/stage.h"

namespace pier {

class Animator;
class Text;

// It leaves the modal flag alone.
class pop_bosang : public Component {
public:
    Handle<Text> second_txt;  // its object's Animator has the state "embossing_once"
    Handle<Text> reward_txt;
    Handle<Object> btn_1, btn_2;
    Template moneyPrefab;
    Handle<Object> effectParent, targetUI;
    int moneyCount = 15;
    float soundInterval = 0.03f;

    // Starts the count-up, also when an earlier one is still on show.
    void set_bosang(int minutes, const BigInt& reward);
    void btn_ok();
    void btn_ok_ads() { get_ads_reward(); }
    static std::string GetTimeString(int total_minutes);

private:
    void step() override;
    void on_application_pause(bool /*paused*/) override { credit(); }
    void on_application_quit() override { credit(); }

    void get_ads_reward();
    void tick();
    void finish();
    void show_triple_button() { btn_2->set_active(true); }
    void hide_buttons();
    Routine pay(BigInt amount, Vec2 from);
    void credit();

    int _minutes = 0;
    BigInt _targetReward;
    float totalAnimTime = 0;
    float timer = 0;
    int lastBun = -1;
    double lastSoundTime = 0;
    bool is_counting_ = false;
    int openings_ = 0;
    BigInt in_flight_;  // chosen, and not yet credited
};

}  // namespace pier
