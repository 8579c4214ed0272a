// The settings file's keys, and the checks on their values.
#include "core/settings_file.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

namespace pier {
namespace {

// What a value must look like. `expected` completes the message "<key> must be ...", which lets an
// error describe the rule without quoting the value. `accepts` is a plain function pointer, so its
// lambda cannot capture anything.
struct Rule {
    const char* expected;
    bool (*accepts)(std::string_view);
};

constexpr Rule kText{"a text that is not empty", [](std::string_view text) { return !text.empty(); }};
constexpr Rule kWebAddress{"an http or https address", [](std::string_view text) {
                               return text.starts_with("http://") || text.starts_with("https://");
                           }};
// The refused characters keep out a ready-made link: "mailto:a@b" fails for its colon and
// "a@b?subject=c" for its question mark.
constexpr Rule kMailAddress{"a mail address", [](std::string_view text) {
                                return text.find('@') != text.npos && text.find_first_of(" :?&") == text.npos;
                            }};

// Parses the whole file at once, then hands out values by key and remembers each key asked for.
// The check for leftover keys relies on that record, so it must come after the last read.
class Reader {
public:
    explicit Reader(const std::string& path) : path_(path) {
        std::error_code ignored;
        std::ifstream file(path);
        // On some platforms a directory opens like a file and fails only when read, so it is
        // tested for separately. The error_code overload keeps that test from throwing an
        // exception of its own.
        if (!file || std::filesystem::is_directory(path, ignored)) fail("cannot be read");
        try {
            root_ = toml::parse(file);
        } catch (const toml::parse_error& error) {
            // The parser's own description may quote a check key.
            fail(fmt::format("line {} is not valid TOML", error.source().begin.line));
        }
    }

    void read(const std::string& key, const Rule& rule, std::string& value) { value = text(find(key), key, rule); }

    template <std::size_t N>
    void read(const std::string& key, const Rule& rule, std::array<std::string, N>& values) {
        const toml::array* list = find(key).as_array();
        // The length must match exactly, so no element of the array is left at its default.
        if (!list || list->size() != N) fail(fmt::format("{} must be a list of {} texts", key, N));
        for (std::size_t i = 0; i < N; ++i) values[i] = text((*list)[i], fmt::format("{}[{}]", key, i), rule);
    }

    void refuse_unread_keys() const {
        for (const auto& [section, node] : root_) {
            // A value outside any section is refused here, as every known key has the form
            // "section.name".
            if (!node.is_table()) fail(fmt::format("{} is not a setting", section.str()));
            for (const auto& [name, value] : *node.as_table()) {
                const std::string key = fmt::format("{}.{}", section.str(), name.str());
                if (!read_keys_.contains(key)) fail(fmt::format("{} is not a setting", key));
            }
        }
    }

private:
    [[noreturn]] void fail(const std::string& problem) const {
        // Does not return, which is why the callers may use a pointer right after checking it.
        throw std::runtime_error(fmt::format("settings file {}: {}", path_, problem));
    }

    const toml::node& find(const std::string& key) {
        read_keys_.insert(key);
        // The dotted key is walked as a path: "clock.url" is `url` in the section `clock`.
        const toml::node* node = root_.at_path(key).node();
        if (!node) fail(fmt::format("{} is missing", key));
        return *node;
    }

    std::string text(const toml::node& node, const std::string& key, const Rule& rule) const {
        // Null for a number, flag or list, which is then refused like a text that breaks the rule.
        const auto* value = node.as_string();
        if (!value || !rule.accepts(value->get())) fail(fmt::format("{} must be {}", key, rule.expected));
        return value->get();
    }

    std::string path_;
    toml::table root_;
    std::set<std::string> read_keys_;
};

}  // namespace

// The first problem throws, so a partly filled result never gets out. A new setting needs a read
// here, or its key in the file is refused as unknown.
Settings load_settings(const std::string& path) {
    Reader reader(path);
    Settings result;
    reader.read("clock.url", kWebAddress, result.clock_url);
    reader.read("links.exit_dialog", kWebAddress, result.exit_links);
    reader.read("links.support_mail", kMailAddress, result.support_mail);
    reader.read("links.forum", kWebAddress, result.forum_url);
    reader.read("ads.primary_ad_unit_id", kText, result.primary_ad_unit_id);
    reader.read("ads.fallback_game_id", kText, result.fallback_game_id);
    reader.read("ads.fallback_placement_id", kText, result.fallback_placement_id);
    reader.read("save.check_keys", kText, result.check_keys);
    reader.read("save.private_text", kText, result.private_text);
    reader.refuse_unread_keys();
    return result;
}

}  // namespace pier
