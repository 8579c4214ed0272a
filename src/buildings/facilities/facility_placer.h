// The facilities as they stand in the world, and the power-on of the factory.
#pragma once

#include "buildings/facilities/facility_list.h"
#include "engine/object.h"

namespace pier {

class CameraVerticalDrag;
class UIManager;
class house_manager;

// Tagged "sisul_manager". Everything placeable is in the scene from the start, hidden.
class sisul_manager : public Component {
public:
    static inline Handle<sisul_manager> Instance;

    Handle<CameraVerticalDrag> cam;
    // By slot. The unused slots and the blimp's, which the backdrop shows, hold empty objects.
    std::array<Handle<Object>, kFacilitySlotCount> sisulList;
    // The belt of factory floor 1 and its two wheels, which stand still until the power is on.
    Handle<Object> rail_1f_other, railtop_1f_1, railtop_1f_2;

    // Shows what the loaded game owns, without any ceremony.
    void set_data();
    void BuySisul(FacilitySlot slot);
    // Turns the camera to a hidden object and drops it into place.
    void PlayBuildSequence(Object* obj);
    void factory_1f_power_on();

private:
    void on_create() override;

    Routine focus_and_drop(Handle<Object> obj);
    Routine wing_machine_logic();
    void start_rails();

    Handle<UIManager> aUIManager;
    Handle<house_manager> ahouse_manager;
};

}  // namespace pier
