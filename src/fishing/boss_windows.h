// The list of sea monsters, from which a fight begins, and the window that shows a caught one.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/object.h"

namespace pier {

class Button;
class Image;
class Text;

class pop_boss : public Component {
public:
    struct BossItem {
        Handle<Image> fishImage;
        Handle<Button> button;  // its object also carries its Image
        Handle<Text> stateText, nameText;
    };
    std::vector<BossItem> items;  // by boss index

    // The monsters that the endings bring: two with the first, two with the second.
    std::array<Handle<Object>, 4> abandom_obj, abandom_lock_obj;
    Handle<Text> crewLevelText;

    // Challenges the current boss.
    void fish_boss_start();

private:
    void on_enable() override;
};

// Closing it, through the display hub, records the victory.
class pop_get_boss : public Component {
public:
    Handle<Image> bossImage;
    Handle<Text> title_txt, expl_txt;
    std::vector<std::string> bossSprites;
    Handle<Object> t;  // holds the rank marks "level_0" to "level_5"

private:
    void on_enable() override;
};

}  // namespace pier
