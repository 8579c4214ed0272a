// The dialog that the back key opens: stop fishing, or go on?
#pragma once

#include "engine/graphics/text.h"

namespace pier {

class CtrExit : public Component {
public:
    Handle<Object> Back;
    Handle<Text> title_txt, btn_txt_1, btn_txt_2;

    void no();

    void link01() { open_link(0); }
    void link02() { open_link(1); }
    void link03() { open_link(2); }
    void link04() { open_link(3); }
    void link05() { open_link(4); }

private:
    void on_enable() override;
    void on_disable() override;
    static void open_link(int index);
};

}  // namespace pier
