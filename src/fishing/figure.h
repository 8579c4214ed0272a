// The figures of the fishers and the mayor: `kim` is how one behaves, `stickman` what he holds and wears.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object.h"

namespace pier {

class Animator;
class UIManager;
class fishing_line_manager;
class stickman;
struct FisherData;

// A fisher's place: 0 is the main character's, and there are three to a floor.
using FisherSlot = int;
bool is_slot(int index);

// Stands for the mayor wherever a fisher slot is asked for.
inline constexpr int kMayorIndex = 100;

// The name of a slot's figure and of his line: "kim", "f_1" .. "f_11".
std::string figure_name(FisherSlot slot);
// The way back; -1 for any other name.
int figure_slot(std::string_view name);
// The named point at which a slot fishes.
std::string fishing_point_name(FisherSlot slot);
// A standing point in the space of the figures' parent.
std::optional<Vec2> named_point(std::string_view name);

class kim : public Component {
public:
    Handle<UIManager> aUIManager;
    // Flags "stand_idle", "run", "f_hit" and "catch"; with none raised he fishes. The bite's state is "fishing_hit".
    Handle<Animator> kim_animator;
    Handle<stickman> astickman;
    Handle<fishing_line_manager> afishing_line_manager;
    Handle<Object> myBobber;
    Handle<Object> talkBox;  // the main character's only
    float minDelay = 30;     // seconds between two speeches
    float maxDelay = 50;
    bool isCatching = false;

    // Places him at a named point; an unknown name changes nothing.
    void set_fisher_pos(std::string_view w);
    // Walks him to "friend_kim_close" or "fising_point", where his dialogue opens.
    void MoveAtConstantSpeed(std::string_view where_pos);

    // True: he stands. False: he fishes, with rod and line.
    void fising_idle_to_stickman_idle(bool tt);
    void f_hit(bool tt);
    void f_hit_to_catch();

    void stand_idle_to_run();
    void run_to_stand_idle();
    void invoke_catch_to_idle();
    void line_show();
    void ShowRandomSpeech();

private:
    void on_create() override;
    void on_start() override;

    bool EnsureAnimator();
    bool is_main_character() const;
    void show_line(bool shown);
    Routine speak_now_and_then();
};

kim& figure_of(const FisherData& fisher);

// On the figure's child "stickman".
class stickman : public Component {
public:
    Handle<Object> rod_spot;             // the rod's tip, where the line starts
    std::array<Handle<Object>, 5> rods;  // by rod level - 1
    Handle<Object> face;                 // the bare head
    std::array<Handle<Object>, 4> hats;  // the head under each hat, by hat level - 2
    // A visitor walks up to the very spot where the main character stands, so he is drawn this far off it.
    Vec2 visitor_offset{};

    // Shows the rod of the fisher's rod level, or none.
    void set_rod(bool tt);
    void set_rod_spot(int aa);
    void set_hat();
    void set_data();
    // A visitor comes from the left, so he looks to the right whichever way his figure is turned.
    void show_as_visitor(bool visiting);
    bool is_visiting() const { return is_visiting_; }

    // The names of a slot's head objects; hats count from 1.
    static std::string GetFaceName(int index);
    static std::string GetHatName(int index, int hatIndex);

private:
    void on_create() override;
    int slot() const;

    bool is_visiting_ = false;
};

}  // namespace pier
