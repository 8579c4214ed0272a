// Fills the yes/no dialog and passes the answer on.
#include "ui/dialogs/yes_no_dialog.h"

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/widgets/button.h"

namespace pier {

// Shows one question at a time and runs the callback of the chosen answer, then hides itself. The
// buttons are bound once, here, while each `Open` replaces the texts and both callbacks, so the
// same object serves one question after another.
void pop_y_n::on_create() {
    yesButton->action = ACTION(*this, OnClickYes);
    noButton->action = ACTION(*this, OnClickNo);
}

void pop_y_n::Open(std::string_view title, std::string_view icon, const BigInt& price, std::string_view desc,
                   std::function<void()> yesCallback, std::function<void()> noCallback) {
    play("pops");
    object().set_active(true);
    titleText->set_text(title);
    // An empty name hides the whole icon object, and the next `Open` with a name brings it back.
    iconImage->object().set_active(!icon.empty());
    iconImage->set_sprite(icon);
    priceText->set_text("x " + GameVar.GetGoldText(price));
    descText->set_text(desc);
    onYes = std::move(yesCallback);
    onNo = std::move(noCallback);
}

void pop_y_n::OnClickYes() {
    // Runs a copy: a callback that calls `Open` replaces `onYes`, which would otherwise destroy
    // the function while it runs.
    if (const auto call = onYes) call();
    object().set_active(false);
}

void pop_y_n::OnClickNo() {
    play("button");
    if (const auto call = onNo) call();
    object().set_active(false);
}

}  // namespace pier
