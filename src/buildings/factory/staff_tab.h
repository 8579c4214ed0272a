// The crew panel's second tab, where factory workers are hired and trained.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/object.h"

namespace pier {

class CameraVerticalDrag;
class Image;
class staff_manager;
class Text;
class UIManager;

struct StaffUI {
    Handle<Object> face;
    Handle<Image> faceImg;
    Handle<Image> buttonImg;
    Handle<Text> levelTxt, buttonTxt, costTxt, gageSecTxt;
    int recruitCost = 0;  // pearls
};

class pop_1_factory : public Component {
public:
    Handle<CameraVerticalDrag> cam;
    std::array<StaffUI, 12> staff;
    Handle<Object> grid_t;  // holds the rows "1" to "12"
    int maxLevel = 5;
    Color canColor = Color::bytes(93, 255, 226);
    Color cantColor = Color::bytes(200, 195, 195);
    Color maxColor = Color::bytes(255, 210, 80);
    std::vector<std::string> effectSprites;
    float frameRate = 0.004f;

    // Hires the worker, or raises his level.
    void OnStaffButton(int index);
    void SetStaffUI(int index);
    void RefreshAllUI();
    void UpdateFloorLocks();
    // Slides the whole crew panel down.
    void shut_down();

    static bool IsStaffRecruited(int index);
    static void RecruitStaff(int index);
    static bool CanRecruitStaff(int index);
    static int GetStaffUpgradeCost(int index);
    static int GetTotalRecruitedCount();

private:
    void on_create() override;
    void on_enable() override;

    bool can_pay(int pearls);
    void level_up(int index);
    void hire(int index);
    void StartNod(Object& face);
    Routine PlaySpriteAnim(Handle<Image> image);

    Handle<staff_manager> astaff_manager;
    Handle<UIManager> aUIManager;
};

}  // namespace pier
