// Checks the company's name and puts it on the signboard.
#include "ui/dialogs/name_entry.h"

#include "buildings/house/house_manager.h"
#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/stage.h"
#include "engine/unicode.h"
#include "engine/widgets/input_field.h"
#include "ui/hud/ui_manager.h"
#include "ui/story/owed_choice.h"

namespace pier {

// Takes the typed name only in the mode that `set_sort` stores: while `sort` is anything but
// "ganpan", a click does nothing. A name that fails a check ends in a toast and changes no state,
// so the window stays open for another try.
void ComName::set_sort(std::string_view ss) {
    sort = ss;
    if (sort == "ganpan") title->set_text(tr("생선공장 이름을 입력하세요"));
}

void ComName::NameEditClick() {
    if (sort != "ganpan") return;
    const std::string name = trimmed(input_field->text());
    if (name.empty()) return toast(tr("공장 이름을 입력해주세요"));
    // Counts UTF-16 units, not letters: an emoji outside the basic plane takes two of the ten.
    if (utf16_length(name) > kLongestName) return toast(tr("10자까지만 입력 가능합니다!"));

    play("success");
    find_tagged<house_manager>("house_manager")->show_ganpan(name);
    find_tagged<UIManager>("ui_manager")->Set_hadan_btn_ground(true);
    GameVar.ganpan_name = name;
    note_owed_choice(OwedChoice::None);
    object().set_active(false);
}

}  // namespace pier
