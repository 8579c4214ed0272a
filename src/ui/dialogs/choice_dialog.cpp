// Fills the choice dialog and its rows.
#include "ui/dialogs/choice_dialog.h"

#include <algorithm>

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/widgets/button.h"

namespace pier {

// Runs anew for a row each time the dialog opens with it, so it has to replace all that the last
// option left behind.
void PopupOptionButton::Setup(const PopupOptionData& data, std::function<void()> callback) {
    icon->set_sprite(data.icon);
    titleText->set_text(data.title);
    descText->set_text(ColorNumber(data.desc));
    // The row's own colours are noted once, before SetDim first changes them. Read again later, a
    // dimmed colour would pass for the row's own, and the row would stay faded.
    if (originTitleColor == kUnset) {
        originTitleColor = titleText->color;
        originDescColor = descText->color;
        originIconColor = icon->color;
    }
    onClick = std::move(callback);
    button->interactable = data.interactable;
    // Through a copy, as the callback may set this row up anew.
    button->action.run = [this] {
        if (const auto call = onClick) call();
    };
    SetDim(!data.interactable);
}

// Paints each plus sign that has digits after it, together with them: "+15% luck" becomes
// "<color=#FF3B3B>+15</color>% luck". Numbers without a plus, and a plus without a number, stay
// plain.
std::string PopupOptionButton::ColorNumber(std::string_view text) {
    std::string painted;
    while (!text.empty()) {
        // When the digits run to the end of the text the search finds nothing and returns npos,
        // which `min` cuts down to the length of the text.
        const std::size_t length = text[0] == '+' ? std::min(text.find_first_not_of("0123456789", 1), text.size()) : 1;
        const std::string piece(text.substr(0, length));
        painted += length > 1 ? "<color=#FF3B3B>" + piece + "</color>" : piece;
        text.remove_prefix(length);
    }
    return painted;
}

void PopupOptionButton::SetDim(bool isDim) {
    // Starts from the noted colours, not the present ones, so repeated calls don't add up and a
    // row can be lit again.
    const auto shown = [isDim](Color own) { return isDim ? own.with_alpha(0.5f) : own; };
    icon->color = shown(originIconColor);
    titleText->color = shown(originTitleColor);
    descText->color = shown(originDescColor);
}

// Takes any number of options, but shows no more than there are buttons. Rows without an option
// are hidden and keep their old content.
void pop_select::Open(std::string_view title, const std::vector<PopupOptionData>& options,
                      std::function<void(int)> callback) {
    object().set_active(true);
    titleText->set_text(title);
    onSelect = std::move(callback);
    if (refreshBtn) refreshBtn->set_active(options.size() == 3);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->object().set_active(i < options.size());
        if (i < options.size()) buttons[i]->Setup(options[i], [this, i] { Select(static_cast<int>(i)); });
    }
}

void pop_select::Select(int index) {
    // Closed before the callback runs. The other way round, a dialog that the callback opens anew
    // would be shut at once.
    Close();
    // Through a copy, as the callback may open the dialog anew.
    if (const auto call = onSelect) call(index);
}

void pop_select::Close() {
    object().set_active(false);
}

void pop_select::on_enable() {
    play("pops");
    // Tied to the object being switched on and off, not to Open and Close, so the flag is also
    // cleared when something else hides the dialog.
    GameVar.POP_UP = true;
}

void pop_select::on_disable() {
    GameVar.POP_UP = false;
}

}  // namespace pier
