// The factory building: which floors, tables and signboards stand, and the four cargo stacks.
#pragma once

#include <array>

#include "engine/object.h"

namespace pier {

class CameraVerticalDrag;
class Text;
class UIManager;

// One floor's stack. `currentCount` always equals the floor's entry of `GameVar.factoryCargoCounts`.
struct CargoData {
    Handle<Object> cargoParent;  // child k shows while the stack has more than k boxes
    Handle<Text> countTxt;
    Handle<Object> sign;
    int currentCount = 0;
};

// Tagged "factory_manager". Its children "1f_obj" to "4f_obj" each hold three tables and a "cargo" area.
class factory_manager : public Component {
public:
    Handle<CameraVerticalDrag> cam;
    Handle<Object> f_ganpan_obj_t;  // the parent of the seven signboards
    std::array<CargoData, 4> cargos;
    std::array<Handle<Object>, 4> spawnPoints;  // where a ship picks each floor's boxes up

    void set_data();
    void set_factory();
    void set_f_ganpan();
    void invisible_f_ganpan();

    // Builds the lowest floor whose flag is not set; the caller sets the flag right afterwards.
    void add_floor();
    // Drops in the delivery area and the signboard of a floor that has just won its client.
    void show_cargo(int floor);

    // The stacks (cargo_stacks.cpp). A floor counts from 1, an index from 0.
    void set_f_cargo();
    // A box for a floor without a client, or for a full stack, is lost.
    void AddCargo(int floor);
    // Takes the top box off a stack that is not empty.
    void remove_cargo(int floor);
    void UpdateCargoText(int index);
    void RefreshAllCargoUI();
    static bool IsFactoryPassed(int floor);
    static void PunchSign(Object* sign);

private:
    void on_create() override;

    Object& floor_object(int floor) const;
    Routine build_floor(int floor);
    Routine open_delivery_area(int floor);
    void set_cargo_count(int index, int count);

    Handle<UIManager> aUIManager;
    Handle<Object> build_effect_obj;
};

}  // namespace pier
