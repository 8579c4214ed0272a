// The display hub: the counters, the bars and the music, and the door through which every window is opened.
// Each topic below is defined in the file that its heading names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ability_data.h"
#include "engine/object.h"

namespace pier {

class AudioSource;
class CameraVerticalDrag;
class GameManager;
class Text;
class TouchGather;
class WarehouseUI;
class house_manager;
class pop_biyong;
class pop_select;

// Found by the tag "ui_manager".
class UIManager : public Component {
public:
    // ---- What the scene fills in ----

    Handle<Text> coin_txt, pearl_txt, jewel_txt, storage_amount_txt, fisher_num_txt, fac_num_txt, complete_txt,
        jewel_ads_txt;
    Handle<Object> storage_alarm_obj, pop_upjuk_alarm;
    // Where flying coins, pearls, rubies and fish are headed.
    Handle<Object> coin_icon, pearl_icon, jewel_icon, storage_icon;

    // The bottom bar, and the bar that stands in for it under a fisher's details. Each has a child "btn_arrow".
    Handle<Object> hadan_btn_t, hadan_btn_arrow_only_t;
    // The lower and the upper display group, and the holder of the two columns of side icons.
    Handle<Object> hadan_obj_t, sangdan_obj_t, sangdan_btn_t;

    Handle<AudioSource> audioSource;
    std::string homeBGM, bossBGM;

    // The bottom panels: crew, gear, construction, facilities and store.
    Handle<Object> pop_1, pop_2, pop_3, pop_4, pop_5;
    // The windows. A window's script stands on this object or anywhere below it.
    Handle<Object> pop_1_detail, pop_cargo, pop_storage, pop_dogam, pop_company, pop_boss, pop_env, pop_test,
        pop_get_test, pop_introduce, pop_get_boss, pop_ads_jewel, pop_upjuk, pop_y, pop_upgrade, pop_box, pop_ads,
        pop_mission, ChulCheckPop;
    Handle<Object> pop_convers, pop_convers_fr, pop_small_mission, game_mission_pop;
    Handle<pop_biyong> a_pop_biyong;
    Handle<pop_select> a_selectpop;

    Handle<CameraVerticalDrag> cameraScript;
    Handle<Object> character, bg_camera_t, plus_rubi_txt_obj;

    // ---- Found when the hub starts, or noted on the way ----

    Handle<house_manager> ahouse_manager;
    Handle<GameManager> aGameManager;
    Handle<TouchGather> aTouchGather;
    Handle<WarehouseUI> a_warehouseUI;
    int fisher_index = 0;  // whose details were opened last

    // ---- Counters, music and bars (ui_manager.cpp). Whoever changes a value calls its refresher. ----

    void SetCoin();
    void SetPearl();
    void SetJewel();
    // All three currencies.
    void SetJawon();
    void SetStorage();
    void SetNum();
    void SetNum_fac();
    // Also stores the percentage in `GameVar.GAME_COMPLETE_PER`.
    void set_complete();
    void set_info();
    void Set_icon_txt();
    void set_upjuk_alarm();

    void PlayHomeBGM() { ChangeBGM(homeBGM); }
    void PlayBossBGM() { ChangeBGM(bossBGM); }
    void ChangeBGM(const std::string& newClip);

    // The bottom bar, and the side icons with it.
    void Set_hadan_btn_ground(bool tt);
    void Set_left_right_btn_(bool tt);
    void Set_hadan_obj(bool tt);
    void Set_sangdan_obj(bool tt);
    void Set_sangdan_btn_ground(bool tt);

    // ---- The bottom panels (panel_protocol.cpp) ----

    void pop_1_show();
    void pop_1_show_tuto();
    void pop_2_show();
    void pop_3_show();
    void pop_4_show();
    void pop_5_show(int sort);
    void coin_plus_btn();
    void rubi_plus_btn();
    // The player's close, which puts the camera back; a panel's own close; the silent one before another opens.
    void pop_all_x_1();
    void pop_all_x_2();
    void pop_all_x_for_replace();
    bool is_hadanpop_active() const;
    void all_hadan_pop_shut_down();

    // ---- The windows (window_protocol.cpp) ----

    void pop_storage_show();
    void pop_storage_x();
    void pop_dogam_show();
    void pop_dogam_x();
    void pop_company_show();
    void pop_company_x();
    void pop_boss_show();
    void pop_boss_x();
    void pop_env_show();
    void pop_env_x();
    void pop_ads_jewel_show();
    void pop_ads_jewel_x();
    void pop_upjuk_show();
    void pop_upjuk_x();
    void Btn_ChulCheck();
    void Btn_ChulCheck_x();
    void pop_test_show();
    void pop_test_x();
    void pop_get_test_show();
    void pop_get_test_x();
    // "boat" or "crystal".
    void pop_biyong_show(std::string_view ss);
    void pop_box_show();
    void pop_box_get();
    void pop_y_show(std::string_view sort);
    void pop_y_x();
    void pop_introduce_show(int f_n);
    void pop_introduce_x();
    void pop_get_boss_show();
    // This is where a won fight is recorded.
    void pop_get_boss_x();
    void pop_1_detail_show(int index);
    void pop_1_detail_x();
    void pop_cargo_show_in_dogu();
    void pop_cargo_show_in_info();
    void pop_cargo_x();
    void pop_upgrade_show();
    void pop_upgrade_x();
    void pop_ads_show();
    void pop_ads_x();
    void pop_mission_show();
    void pop_mission_x();
    void pop_ads_mini_jinju();
    void pop_ads_mini_jinju_drink();

    // ---- The zoom-out and the ruby text (hub_effects.cpp) ----

    float zoom_value = 1;

    void chuso();
    void hwakde();
    void start_auto_rubi_1();
    void start_auto_rubi_2();
    void stop_auto_rubi_1();
    void stop_auto_rubi_2();

    // ---- Dialogues, the opening, arrivals and endings (ui/story/) ----

    Handle<Object> car;

    void show_dialog(int sort);
    void show_dialog_fr(int sort);
    void show_dialog_delay(int sort, float delay);
    Routine ShowDialogDelayRoutine(int sort, float delay);
    // Waits while the settings are open, so that the story begins in the language that is being chosen there.
    void show_opening_dialog(int sort);
    void q_complete_per();
    void first_game_kim_ready();
    void set_story_check();
    // The bottom bar and both display groups.
    void show_display(bool shown);
    void stickman_idle_to_fising_idle(int index);
    void wow();
    // A fisher slot, or 100 for the mayor.
    void SpawnFisher(int index);
    void first_game_f_ready();
    void f_car_arrive();
    void arrive_to_kim();
    void first_ending_show();
    void second_ending_show();
    void third_ending_show();
    void first_ending_convers();
    void second_ending_convers();
    void third_ending_convers();
    // After the first and the second ending.
    void send_for_mayor();

    // ---- The mission board and the goal banner (ui/progress/) ----

    void pop_small_mission_show();
    void get_pop_small_mission_show();
    void show_big_mission();

    // ---- The ability draw and the floor picks (ui/progress/) ----

    // Sprite names: the signboard pick, the laboratory pick, then the nine cards.
    std::vector<std::string> icons;
    std::vector<AbilityData> abilityPool, currentAbilities;

    void InitAbilityPool();
    std::vector<AbilityData> GetRandomAbilities(int count) const;
    void pop_select_sisul_avil();
    void OnClickRefresh();
    static AbilityData CloneAbility(const AbilityData& card) { return card; }
    void ApplyAbility(const AbilityData& card);
    void pop_select_library_goodfish_avil();
    static float GetFloorGoodFishBonusByFloor(int floor_index);
    void pop_select_ganpan_avil();
    static int get_plus_jinju_for_ganpan();

private:
    void on_start() override;
    Routine start_up();

    void open_panel(Object& panel);
    void open_store_from_plus(int tab);
    void toggle_in_group(Object& window);
    void open_warehouse(bool to_equip);

    void slide_camera_left();
    void shrink_zoom();
    void auto_rubi_1();
    void auto_rubi_2();
};

}  // namespace pier
