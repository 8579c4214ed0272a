// What the house tab and the factory tab of the construction window share: four rows, each a floor that is paid for
// in five fills, built, and then remodelled step by step.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/big_int.h"
#include "ui/hud/sliding_panel.h"

namespace pier {

class Image;
class Text;
class UIManager;

// Floors count from 1.
class FloorTab : public SlidingPanel {
public:
    static constexpr int MAX_FILL = 5;

    struct FloorData {
        Handle<Object> buildObj, remodelObj;  // the row's two faces
        Handle<Image> fillBtn;
        Handle<Object> buildBtn;
        Handle<Image> gaugeImg;
        Handle<Text> priceTxt, percentTxt;
        BigInt basePrice;
        Handle<Image> remodelBtn;
        Handle<Object> done_mark;  // in the button's place after the last step
        Handle<Text> avil_txt, remodelPriceTxt;
        std::vector<Handle<Image>> lvImgs;  // one for each remodel step
        BigInt remodelBasePrice;
    };
    std::array<FloorData, 4> floors;

    virtual void RefreshUI();
    void FillFloor(int floor);
    void BuildFloor(int floor);
    void RemodelFloor(int floor);

    // The price of a fill after `paid` of them.
    virtual BigInt GetPrice(const BigInt& base, int paid) const = 0;
    static BigInt GetRemodelPrice(const BigInt& base, int level, int floor) { return base * floor * level; }

protected:
    struct FloorState {
        bool& built;
        int& fills;
        int& level;
    };

    void on_create() override;
    void on_enable() override { RefreshUI(); }

    virtual FloorState state_of(int floor) const = 0;
    virtual int remodel_steps() const = 0;
    // The Korean key of what must happen before a floor may be paid for, its lower neighbour aside; empty for nothing.
    virtual std::string fill_obstacle(int floor) const = 0;
    // These two check what else the floor needs, and carry the order out.
    virtual void build(int floor) = 0;
    virtual void Remodel(int floor, const BigInt& price) = 0;
    virtual void SetupRemodel(int floor);

    // Whether the required facility in that slot is owned; if not, the dialogue tells the player about it.
    bool require_facility(int slot, int dialogue);
    // Clears the screen for an animation in the world, which brings the bottom bar back.
    void leave_for_the_site();

    Handle<UIManager> aUIManager;

private:
    bool stands_on_a_floor(int floor) const { return floor == 1 || state_of(floor - 1).built; }
    void SetupFloor(int floor);
    void show_next_fill(int floor);
    void FillGauge(int floor);
    void show_gauge(int floor, float fill);
    Routine GaugeAnim(int floor, float target);

    RoutineId gaugeCoroutine{};
};

}  // namespace pier
