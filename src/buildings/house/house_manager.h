// The fishing house in the world: its floors, their construction and remodelling, the buckets and the signboard.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/pending_purchase.h"
#include "engine/event.h"
#include "engine/graphics/sprite_list.h"
#include "engine/stage.h"

namespace pier {

class CameraVerticalDrag;
class Sprite;
class UIManager;
class fisher_manager;

// What flies in from the sky: the first three raise a floor, the others are its four remodel steps.
enum class HousePartKind { badak_1, gidung, loof_1, badak_2, nangan, flower, loof_2 };
inline constexpr std::array kHousePartNames{"badak_1", "gidung", "loof_1", "badak_2", "nangan", "flower", "loof_2"};

// The camera stands here whenever it is turned to the house.
inline constexpr float kHouseViewX = -16;

// Tagged "house_manager". Floors count from 1.
class house_manager : public Component, public SpriteList {
public:
    Handle<CameraVerticalDrag> cam;
    Handle<Object> build_effect_obj;
    Handle<Object> ganpan_obj;  // the signboard; its child "img" carries the picture
    Handle<Object> input_obj;   // the name entry
    Handle<Object> jetty;       // where the first fishers stand until floor 1 replaces it
    // The pictures of the floors, each the child "img" of the floor's object.
    std::array<Handle<Sprite>, 4> house_obj;
    std::array<Template, kHousePartNames.size()> part_templates;
    std::vector<Handle<Object>> tongList;  // the buckets, by fisher slot

    int cunstruct_floor = 0;
    Vec2 part_build_start_pos{-1022, 1572};

    float shakeDuration = 1.5f;
    float shakeMagnitude = 0.05f;
    Template explosionPrefab;
    Event<> onChangeEffectFinished;
    // Raised with a floor that has just been given a new look.
    Event<int> floor_finished;

    // The look of the house (house_manager.cpp).
    void set_data();
    void set_house();
    void SetTongAll();
    void cam_force_move(float x, float y);
    void cam_force_move_and_zoom(float x, float y, float zoom);
    // Turns the camera to a floor.
    void look_at_floor(int floor);

    // Building and remodelling (house_works.cpp).
    void add_floor();
    void change_house();
    void remodeling_start(int aa);
    void all_remodeling_start();
    // From the order until the new look stands. Nothing else may be ordered meanwhile.
    bool is_at_work() const { return build_effect_obj->is_active() || is_routine_running(works_); }

    // The signboard (signboard.cpp).
    void UpdateGanpanPosition();
    void show_dialog_ganpan();
    void show_ganpan_name_input();
    void show_ganpan(const std::string& g_name);
    void set_ganpan();

private:
    void on_create() override;

    static int top_floor();
    void show_floor(int floor);
    void apply_floor_speed(int floor);
    void SetTongSprite(Object* bucket, int slot) const;

    void fly_in(HousePartKind kind, int floor);
    void remove_parts();
    Routine first_house_each_floor(int f);
    Routine house_part_add(int floor);
    Routine all_remodeling_co();

    Sprite& signboard_picture() const;
    void show_signboard_stage();
    Routine ShakeAndPop();

    Handle<fisher_manager> afisherManager;
    Handle<UIManager> aUIManager;
    std::array<Handle<Object>, kHousePartNames.size()> part_pref;  // the parts now flying or standing
    Vec2 originalPosition{};
    RoutineId works_{};
    PendingPurchase remodel_;
};

}  // namespace pier
