// The main scene while it is being built: its layers, and the links between its parts.
#pragma once

#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/stage.h"

namespace pier {

// Sorting orders in the world, back to front. Each leaves room for what belongs with it.
enum WorldOrder {
    kSkyOrder = 0,
    kFarSceneryOrder = 100,
    kLandOrder = 200,
    kSeaOrder = 300,
    kBuildingOrder = 400,
    kFacilityOrder = 500,
    kFigureOrder = 600,
    kForegroundOrder = 700,   // tables, belts, the car
    kAfloatOrder = 800,       // floats, ships, pearls
    kEffectOrder = 900,       // fish, splashes, dust
    kWorldLabelOrder = 1000,  // gauges, bubbles, money
};

// Sorting orders on the screen canvas, back to front.
enum ScreenOrder {
    kTapEffectOrder = 0,  // what scripts put straight under the canvas
    kHudOrder = 100,
    kPanelOrder = 200,
    kBottomBarOrder = 300,
    kGuideOrder = 350,  // the tutorial's hand: over the panels and the bar that it points into, under every window
    kWindowOrder = 400,
    kPromptOrder = 500,  // cards and questions that open over a window
    kDialogueOrder = 600,
    kFlightOrder = 700,  // flying coins
    kTitleOrder = 800,
    kSystemOrder = 900,  // advertisements, the exit dialog
    kToastOrder = 1000,
};

// Nothing in the scene is created before all of it is built, so a builder may set fields in any order.
class GameScene {
public:
    explicit GameScene(Object& root);

    Object& root;
    Object& world;
    Object& canvas;

    // A new object that only carries a script, found by its name as a tag.
    template <class T>
    T& add_manager(const std::string& tag) {
        Object& object = root.add_child(tag);
        object.set_tag(tag);
        return object.add<T>();
    }

    // The scene's one component of a type, shown or hidden. The display hub is there from the start; for what a
    // later builder makes, use `link` or `when_built`.
    template <class T>
    T& the() const {
        return *Handle<T>(root.get_below<T>());
    }
    template <class T>
    void link(Handle<T>& field) {
        when_built([this, &field] {
            field = root.get_below<T>();
            if (!field) log_missing(typeid(T).name());
        });
    }
    void when_built(std::function<void()> step) { last_steps_.push_back(std::move(step)); }

    // Runs every builder, then the steps that waited for them.
    void build();

private:
    static void log_missing(const char* type);

    std::vector<std::function<void()>> last_steps_;
};

// Tells the stage of the game's two scenes and its resources, and loads the first.
void set_up_stage(Stage& stage);

}  // namespace pier
