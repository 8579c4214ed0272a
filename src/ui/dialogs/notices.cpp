// The texts of the notice and the explanation popup.
#include "ui/dialogs/notices.h"

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "core/numbers.h"
#include "engine/graphics/text.h"

namespace pier {
namespace {

constexpr const char* kNoBreakSpace = "\u00A0";

}  // namespace

void pop_y::set_text(std::string_view sort) {
    if (sort != "bg_change") return;
    const std::string percent = format_number(GameVar.BG_CHANGE_PLUS_RATE * 100, "F1");
    title_txt->set_text(tr("장소이동"));
    // The figure keeps its word on its line: a line of "Increase" alone reads as a heading.
    content_txt->set_text(tr("전체 낚시꾼의 진주 획득 확률") + " " + percent + "%" + kNoBreakSpace + tr("증가"));
}

void explPop::SetText(std::string_view s) {
    expl_txt->object().get<LocalizedText>()->set_enabled(false);  // or the scene's own hint would come back
    expl_txt->set_text(s);
}

void explPop::ok() {
    play("button");
    object().set_active(false);
}

}  // namespace pier
