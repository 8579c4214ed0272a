// The display's sign that a buff is on.
#pragma once

#include "engine/object.h"

namespace pier {

class Image;
class Text;

// Both buffs last as long as the game runs, so the icon always rocks and always reads "active".
class ads_icon : public Component {
public:
    int type = 0;  // 0 is the pearl collector, 1 the power drink
    Handle<Image> icon;
    Handle<Text> timeTxt;
    Color activeColor = kBlack;

private:
    void on_start() override;
    void pose() override;
    void refresh();
};

}  // namespace pier
