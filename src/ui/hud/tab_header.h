// The row of tabs over the pages of a panel or a window.
#pragma once

#include <string_view>
#include <vector>

#include "engine/object.h"

namespace pier {

// The number of the tab that a button selects, from 1.
class ButtonInfo : public Component {
public:
    explicit ButtonInfo(int id = 0) : id(id) {}

    int id;
};

// The pages are the header's children "pop_1", "pop_2", ... A header opens on tab 1 each time it is shown; one that
// differs overrides `on_enable`, `is_locked`, `SetPopup` or `OnButtonClick`.
class TabHeader : public Component {
public:
    // A tab under the first is drawn over the page, one under the second behind it.
    Handle<Object> frontParent, backParent;
    // Each carries a Button, an Image and a ButtonInfo, and has the label "num".
    std::vector<Handle<Object>> btns;
    float popScale = 1.06f;
    float animTime = 0.08f;

    // Refuses a locked tab, and switches to any other with a click.
    virtual void OnButtonClick(int id);
    virtual void SetFrontByID(int id);
    // Shows that page alone; an id without a page shows none.
    virtual void SetPopup(int id);

protected:
    void on_create() override;
    void on_enable() override;

    virtual bool is_locked(int /*id*/) const { return false; }
    // Writes `text` as it stands on the tab, or "???" while the tab is locked.
    void label_tab(int id, std::string_view text);
    Object& page(int id) const;
    void bring_to_front(Object& tab);
    void send_to_back(Object& tab);

private:
    Vec2 resting_scale_of(const Object& tab) const;
    Routine pop(Handle<Object> tab, Vec2 resting_scale);

    std::vector<Vec2> baseScales;
};

// The two-tab header. Its object's name says whose it is: "pop_1" (crew), "pop_2" (gear), "pop_4" (facilities) or
// "dogam" (the encyclopedia, whose help marks "q_mark_1" and "q_mark_2" stand beside the header).
class pop_1_button : public TabHeader {
public:
    Handle<Object> btn1, btn2;

    void OnBtn1Click();
    void OnBtn2Click();
    void SetFront(Object& frontBtn, Object& backBtn);
    void SetFrontByID(int id) override;
    void SetPopup(int id) override;

private:
    void on_create() override;
    void on_enable() override;
    bool is_locked(int id) const override;
};

}  // namespace pier
