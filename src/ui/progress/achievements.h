// The achievements: rubies for progress that the game state records anyway.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace pier {

class Button;
class Image;
class Text;
class UIManager;

// The window. The claims are kept in the plain store, beside the saved game.
class pop_upjuk : public Component {
public:
    // A goal-type row pays once for each goal, in order; a repeat-type row once for each unit, up to a maximum.
    struct Achievement {
        std::string id;  // what it measures
        std::string title;
        int reward = 0;
        std::vector<int> goals;
        bool isRepeatType = false;

        int step = 0;          // claims made
        int claimedValue = 0;  // the goal claimed last

        Handle<Text> titleTxt, progressTxt;
        Handle<Image> gauge;
        Handle<Button> btn;
        Handle<Image> btnImg;

        int most_claims() const;
        bool is_completed() const { return step >= most_claims(); }
        bool is_claimable() const;
    };

    static inline Handle<pop_upjuk> Instance;

    std::vector<Achievement> list;
    Handle<UIManager> aUIManager;
    Color activeColor = Color::bytes(92, 255, 226);
    Color disableColor = Color::bytes(159, 159, 159);

    // Called once the list is filled: the display's badge needs the claims long before the window is first shown.
    void load_progress();
    void OnClickReceive(Achievement& a);
    void Refresh(const Achievement& a);
    void RefreshAll();

private:
    void on_create() override { Instance = this; }
    void on_enable() override { RefreshAll(); }

    void store_progress() const;
};

struct upjuk_helper {
    // 0 for an unknown id.
    static int GetCurrentValue(std::string_view id);
    static bool HasRewardAvailable(const std::vector<pop_upjuk::Achievement>& list);
};

}  // namespace pier
