// The text service: every text is looked up by its Korean source text.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/text/text_tables.h"
#include "engine/event.h"

namespace pier {

class LocalizationManager : public Component {
public:
    static inline Handle<LocalizationManager> Instance;

    // The key itself when the table has no entry for it.
    std::string GetText(std::string_view key) const;
    // Such a key is shown without complaint; the playtest tool listens here to catch it.
    Event<std::string_view> unknown_key;

    // Loads the table of `GameVar.lan`; anything but Korean and Japanese is English.
    void SetLanguage();
    // The same, and redraws every LocalizedText on show.
    void ChangeLanguage();

    void LoadKorean();
    void LoadEnglish();
    void LoadJaPanese();

private:
    void on_create() override;
    void load(const char* TextRow::*language);

    std::unordered_map<std::string_view, std::string_view> localizedText;
};

// Keeps the Text of its object in the current language.
class LocalizedText : public Component {
public:
    explicit LocalizedText(std::string key = {}) : key(std::move(key)) {}

    std::string key;

    void UpdateText();

private:
    void on_enable() override { UpdateText(); }
    void on_start() override { UpdateText(); }
};

// The text of a Korean key in the current language.
std::string tr(std::string_view key);

}  // namespace pier
