// The client ships, which buy the cargo box by box, and the spawner that sends them.
#pragma once

#include <array>
#include <string>

#include "core/big_int.h"
#include "engine/stage.h"

namespace pier {

class factory_manager;
class UIManager;

// One visit. The ship may be destroyed at any moment: each box is paid for and taken off its stack in one step.
class ShipController : public Component {
public:
    static constexpr int maxVisualLoad = 12;  // the boxes that a stack can show

    Vec2 targetStopPos{};
    Handle<Object> cargoTarget;  // where the boxes fly to
    Template cargoPrefab;
    std::array<std::string, 4> packSprites;
    float moveSpeed = 3;
    float absorbDelay = 0.1f;
    Handle<factory_manager> factory;
    Handle<Object> moneySpawnPos;

    Routine ShipRoutine();
    Routine MoveToPosition(Vec2 target);
    Routine AbsorbFloor(int floor);
    static bool IsPassed(int floor);
    static BigInt GetBoxPrice(int floor);

    // For the ship's look.
    bool is_sailing() const { return is_sailing_; }
    bool is_leaving() const { return is_leaving_; }
    int boxes_bought() const { return boxes_bought_; }

private:
    void on_start() override;
    void fly_box(int floor);
    void pay_for_box(int floor);

    Handle<UIManager> aUIManager;
    Vec2 startPos{};
    bool is_sailing_ = false;
    bool is_leaving_ = false;
    int boxes_bought_ = 0;
};

class ShipSpawner : public Component {
public:
    Template shipPrefab;
    Vec2 spawnPos{};
    Vec2 stopPos{};

    Routine SpawnLoop();
    bool HasAnyCargo() const;

private:
    void on_create() override;
    void on_start() override { start_routine(SpawnLoop()); }

    Handle<factory_manager> factory;
};

}  // namespace pier
