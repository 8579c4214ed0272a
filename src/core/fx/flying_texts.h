// Numbers that fly up or fade, and are gone.
#pragma once

#include "core/fx/short_lived.h"
#include "engine/graphics/text.h"

namespace pier {

// Is thrown upward and lasts 0.7 s. It stands beside a Text and a Body.
class CtrUpText : public Component {
public:
    void SetText(std::string_view a) { PointText->set_text(a); }
    // The same, enlarged for a critical hit.
    void SetText_Cri(std::string_view a);

private:
    void on_create() override;
    Routine expire();

    Handle<Text> PointText;
};

// Rises for a second. Its Text is on the child "txt".
class UpText : public ShortLived {
public:
    UpText() : ShortLived(1) {}

    void SetText(std::string_view p) { aTxtMoneyPoint->set_text(p); }

private:
    void on_create() override;
    void late_step() override { object().translate({0, 250 * frame_time()}); }

    Handle<Text> aTxtMoneyPoint;
};

// Fades the Text beside it out in a second.
class AttackPointText : public ShortLived {
public:
    AttackPointText() : ShortLived(1.5f) {}

    float alpha = 1;
    Color color = kWhite;

    void SetText(std::string_view p) { aTxtMoneyPoint->set_text(p); }

private:
    void on_create() override;
    void late_step() override;

    Handle<Text> aTxtMoneyPoint;
};

}  // namespace pier
