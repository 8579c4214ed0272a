// The production line: twelve workers who pack frozen fish into boxes, and the belts that carry the boxes away.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/stage.h"

namespace pier {

class factory_manager;
class Image;
class Text;
class UIManager;

// Workers count from 0, three to a floor. A worker's floor is also the size class of the fish that he packs.
constexpr int worker_floor(int worker) {
    return worker / 3 + 1;
}

constexpr int worker_place(int worker) {
    return worker % 3 + 1;
}

struct StaffData {
    Handle<Image> cooldownImg;
    Handle<Text> gageTxt;
    Handle<Object> characterObj;  // active exactly while the worker is hired
    Handle<Object> speechBubble;
    bool isWaitingFish = false;
    float currentGageTime = 0;
    float totalGageTime = 10;
    Color originalColor;
    RoutineId sparkleCoroutine{};
    float prevFill = 0;
    // The seconds to go as last written out, and the figure they were written from.
    std::optional<float> shownSeconds;
    std::string shownSecondsText;
    double packedAt = -1;  // game time of his last box, for his cheer
};

// Tagged "staff_manager".
class staff_manager : public Component {
public:
    template <class T>
    using ByWorker = std::array<T, 12>;

    ByWorker<StaffData> staffs;
    std::array<float, 4> floorSpeeds{1, 1, 1, 1};
    Template fishPrefab, fishPrefab_big, fishPrefab_cho;
    ByWorker<Handle<Object>> tablePoints;
    ByWorker<Handle<Object>> currentFishObjs;  // a worker packs only while a fish lies on his table
    Template boxPrefab;
    ByWorker<Handle<Object>> boxSpawnPoints;
    std::array<std::string, 4> packs;  // the box picture of each floor
    float boxMoveSpeed = 2;
    float destroyX = 1000;  // where the belts end

    void set_data();
    // A tap: adds 3 % of the full gauge. A worker who is not hired ignores it.
    void OnStaffTouched(int index);
    void OnStaffHired(int index);

    static bool IsStaffActive(int index);
    static bool IsFactoryPassed(int floor);
    static bool HasFish(int size_class);
    void ConsumeFish(int size_class);

private:
    void on_create() override;
    void pose() override;

    bool is_working(int index) const;
    void set_char_orizin();
    Routine run_gauge(int index);
    void UpdateGageUI(int index);
    Routine flash(int index);
    void take_fish(int index);
    void show_bubble(int index);

    // conveyor.cpp
    void pack_fish(int index);
    Routine convey(Handle<Object> stack, int floor, int boxes);

    Handle<UIManager> aUIManager;
    Handle<factory_manager> factory_;
    ByWorker<bool> prevActive{};
};

}  // namespace pier
