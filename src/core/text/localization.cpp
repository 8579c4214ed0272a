/*
 * Turns Korean source text into the current language. SetLanguage picks a column of the shared
 * rows by GameVar.lan, load fills localizedText from it, and GetText and tr look keys up there. A
 * new value in GameVar.lan has no effect until SetLanguage or ChangeLanguage runs again.
 */
#include "core/text/localization.h"

#include "core/game_var.h"
#include "engine/graphics/text.h"
#include "engine/services/services.h"
#include "engine/stage.h"

namespace pier {

void LocalizationManager::on_create() {
    Instance = this;
    GameVar.lan = services.desktop->language();
    SetLanguage();
}

std::string LocalizationManager::GetText(std::string_view key) const {
    const auto entry = localizedText.find(key);
    if (entry != localizedText.end()) return std::string(entry->second);
    unknown_key.raise(key);
    return std::string(key);
}

void LocalizationManager::SetLanguage() {
    if (GameVar.lan == "Korean") {
        LoadKorean();
    } else if (GameVar.lan == "Japanese") {
        LoadJaPanese();
    } else {
        LoadEnglish();
    }
}

void LocalizationManager::ChangeLanguage() {
    SetLanguage();
    for (LocalizedText* label : find_all<LocalizedText>()) label->UpdateText();
}

void LocalizationManager::LoadKorean() {
    load(&TextRow::korean);
    for (const TextRow& row : all_text_rows()) {
        // Overwrites entries that load has just mapped to their own key, so this loop must come
        // after load.
        if (row.korean_as_shown) localizedText[row.korean] = row.korean_as_shown;
    }
}

void LocalizationManager::LoadEnglish() {
    load(&TextRow::english);
}

void LocalizationManager::LoadJaPanese() {
    load(&TextRow::japanese);
}

void LocalizationManager::load(const char* TextRow::*language) {
    localizedText.clear();
    // emplace keeps the first entry of a key, so a topic row wins over a dialogue line with the
    // same Korean.
    for (const TextRow& row : all_text_rows()) localizedText.emplace(row.korean, row.*language);
}

void LocalizedText::UpdateText() {
    auto* label = object().get<Text>();
    if (label && LocalizationManager::Instance && !key.empty()) label->set_text(tr(key));
}

std::string tr(std::string_view key) {
    return LocalizationManager::Instance ? LocalizationManager::Instance->GetText(key) : std::string(key);
}

}  // namespace pier
