// The builders of the main scene, in the order in which they run. Each lives in the folder of its subject.
#pragma once

#include "scene/game_scene.h"

namespace pier {

// Services.
void build_services(GameScene& scene);

// The display hub, its bars and the generic dialogs.
void build_display(GameScene& scene);
void build_dialogs(GameScene& scene);
void build_settings_window(GameScene& scene);
void build_spare_screens(GameScene& scene);

// The camera, the places and their scenery.
void build_camera(GameScene& scene);
void build_backdrop(GameScene& scene);
void build_gift_box(GameScene& scene);
Template car_template();
void add_spare_props(Stage& stage);

// The catch.
void build_fishing_spots(GameScene& scene);
void build_tap_input(GameScene& scene);
void build_freezer_panel(GameScene& scene);

// The crew.
void build_fisher_figures(GameScene& scene);
void build_crew_panel(GameScene& scene);
void build_fisher_detail(GameScene& scene);
void build_introduction_card(GameScene& scene);
void build_hat_card(GameScene& scene);

// The house and the gear.
void build_house(GameScene& scene);
void build_construction_window(GameScene& scene);
void build_gear_shop(GameScene& scene);
void build_warehouse(GameScene& scene);

// The factory.
void build_factory(GameScene& scene);
void build_client_ships(GameScene& scene);
void build_client_windows(GameScene& scene);

// The sea monsters, the encyclopedia and the achievements.
void build_boss_arena(GameScene& scene);
void build_boss_windows(GameScene& scene);
void build_encyclopedia(GameScene& scene);
void build_achievements_window(GameScene& scene);

// Facilities and abilities.
void build_facilities(GameScene& scene);
void build_facility_panel(GameScene& scene);
void build_laboratory_page(GameScene& scene);
void build_place_page(GameScene& scene);

// Sea events and bonuses.
void build_sea_events(GameScene& scene);
void build_reward_windows(GameScene& scene);
void build_store_panel(GameScene& scene);
void build_advertisements(GameScene& scene);

// The story.
void build_dialogue_windows(GameScene& scene);
void build_tutorial(GameScene& scene);
void build_goal_banner(GameScene& scene);
void build_mission_board(GameScene& scene);

// Over everything.
void build_title(GameScene& scene);
void build_exit_dialog(GameScene& scene);

}  // namespace pier
