#include "scene/game_scene.h"

#include "core/title.h"
#include "engine/graphics/graphic.h"
#include "engine/log.h"
#include "scene/builders.h"
#include "scene/sounds.h"

namespace pier {

GameScene::GameScene(Object& root)
    : root(root), world(root.add_child("world")), canvas(ScreenCanvas::add_to(root, "Canvas")) {}

void GameScene::build() {
    build_services(*this);

    // The display hub, its bars and the generic dialogs.
    build_display(*this);
    build_dialogs(*this);
    build_settings_window(*this);
    build_spare_screens(*this);

    // The camera, the places and their scenery.
    build_camera(*this);
    build_backdrop(*this);
    build_gift_box(*this);

    // The catch.
    build_fishing_spots(*this);
    build_tap_input(*this);
    build_freezer_panel(*this);

    // The crew.
    build_fisher_figures(*this);
    build_crew_panel(*this);
    build_fisher_detail(*this);
    build_introduction_card(*this);
    build_hat_card(*this);

    // The house and the gear.
    build_house(*this);
    build_construction_window(*this);
    build_gear_shop(*this);
    build_warehouse(*this);

    // The factory.
    build_factory(*this);
    build_client_ships(*this);
    build_client_windows(*this);

    // The sea monsters, the encyclopedia and the achievements.
    build_boss_arena(*this);
    build_boss_windows(*this);
    build_encyclopedia(*this);
    build_achievements_window(*this);

    // Facilities and abilities.
    build_facilities(*this);
    build_facility_panel(*this);
    build_laboratory_page(*this);
    build_place_page(*this);

    // Sea events and bonuses.
    build_sea_events(*this);
    build_reward_windows(*this);
    build_store_panel(*this);
    build_advertisements(*this);

    // The story.
    build_dialogue_windows(*this);
    build_tutorial(*this);
    build_goal_banner(*this);
    build_mission_board(*this);

    // Over everything.
    build_title(*this);
    build_exit_dialog(*this);

    for (const auto& step : last_steps_) step();
}

void GameScene::log_missing(const char* type) {
    log_error(std::string("the scene has no ") + type);
}

void set_up_stage(Stage& stage) {
    stage.add_resource("Prefabs/SoundManager", sound_manager_template());
    stage.add_resource("prefabs/car", car_template());
    add_spare_props(stage);
    stage.add_scene("Logo", [](Object& root) { root.add_child("CtrLogo").add<CtrLogo>(); });
    stage.add_scene("GameScene", [](Object& root) { GameScene(root).build(); });
    stage.load_scene("Logo");
}

}  // namespace pier
