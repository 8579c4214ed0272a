// The bottom button bar.
#pragma once

#include "engine/object.h"

namespace pier {

// Unlocks the bar's buttons as the game goes on, and lights the crew button's dot.
class handan_btn_manager : public Component {
public:
    Handle<Object> notice_man;

    void set_button_hide_show();
    // The dot is lit while some fisher can be hired or levelled.
    void UpdateRecruitNotice();

    // Both take a fisher slot.
    static bool IsLocked(int i);
    static bool GetRecruitStatus(int i);

private:
    void on_create() override { set_button_hide_show(); }
    void step() override;
};

}  // namespace pier
