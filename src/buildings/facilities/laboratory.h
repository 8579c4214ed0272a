// The laboratory tab of the construction window: two capacities, two systems and the rare-fish research.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/big_int.h"
#include "core/fx/feedback.h"
#include "engine/object.h"

namespace pier {

class Image;
class Text;
class UIManager;
class pop_y_n;

// The card of a system that is bought once: it shows a price until then, and a swinging mark in a shimmer afterwards.
struct SystemPanel {
    Handle<Object> costObj;  // has an Image
    Handle<Object> executeObj, shyObj, executeRect;
    std::vector<Handle<Image>> shyImages;
    Vec2 executeOriginPos{};

    void show(bool running) const;
    void stop() const;
};

class pop_3_library : public Component {
public:
    Handle<UIManager> aUIManager;
    Handle<pop_y_n> popup;
    std::string rubiIcon, jinjuIcon;

    Handle<Text> freezerTxt, factoryTxt, price_freezer, price_cargo;
    Handle<Image> freezerBtnImg, cargoBtnImg, highfishBtnImg;
    Color canColor = kAffordableTint, cantColor = kUnaffordableTint;

    int price_bigfish = 200, price_box = 250;  // rubies
    int basePrice_highfish = 150;              // pearls
    Handle<Text> price_bigfish_txt, price_box_txt, price_highfish_txt, bigfigh_rate_txt, boxup_rate_txt;
    SystemPanel big_fish_panel, efficiency_panel;

    void UpgradeFreezer();
    void UpgradeFactoryStorage();
    // The big-catch system, the efficiency system (2 and 4) and the rare-fish research.
    void btn_library_1();
    void btn_library_2();
    void btn_library_3();
    void btn_library_4() { btn_library_2(); }

private:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;

    void refresh_capacities();
    void refresh_systems();
    void tint(Image& button, bool affordable) const;
    void ask(std::string_view title_key, std::string_view icon, int price, std::function<void()> yes);
    void start_system(bool& system, int price, std::string_view started_key);
    void research();

    // A purchase charges the price that was shown.
    BigInt cost_freezer, cost_cargo;
    int price_highfish = 0;
};

}  // namespace pier
