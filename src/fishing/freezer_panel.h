// The freezer panel: what is stored, which size classes are accepted, and who packs them.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/sprite_list.h"
#include "engine/stage.h"

namespace pier {

class Image;
class Text;

class StorageManager : public Component, public SpriteList {
public:
    // Empty until the panel is first shown.
    static inline Handle<StorageManager> Instance;

    // What the panel shows of one size class.
    struct Section {
        Handle<Image> toggle;
        Handle<Text> amountTxt;
        Handle<Object> fishIcon;
        std::array<Handle<Object>, 3> workerIcons;
        Handle<Object> noFactory;  // covers the workers until their factory floor is built
    };
    std::array<Section, 4> sections;  // by size class - 1

    Template minusOnePrefab;
    Handle<Object> canvasRect;
    Handle<Text> totalStorageTxt;
    Handle<Image> totalStorageBar;
    Handle<Object> fullWarningObj;

    void UpdateAllUI();
    void UpdateWorkerIcons();
    void UpdateFactoryState();
    void set_toggle();
    static void SetIcon(std::span<const Handle<Object>> icons, std::size_t index, bool shown);

    void ToggleSmallFish() { toggle(1); }
    void ToggleMediumFish() { toggle(2); }
    void ToggleLargeFish() { toggle(3); }
    void ToggleGiantFish() { toggle(4); }

    // A fish of a size class, 1 to 4, went in; or the worker at a place, 0 to 2, took one out.
    void PlayAddEffect(int size_class);
    void PlayConsumeEffect(int size_class, int place);
    void ShowMinusOne(Object& icon);

private:
    void on_create() override { Instance = this; }
    void on_enable() override;
    void step() override;

    void toggle(int size_class);
    Section* section(int size_class);

    bool isFull = false;
};

}  // namespace pier
