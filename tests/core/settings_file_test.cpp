// What a publisher is told about a bad settings file.
#include "core/settings_file.h"

#include <gmock/gmock.h>

#include "platform/asset_dir.h"
#include "support/temp_folder.h"

namespace pier {
namespace {

using namespace testing;

TEST(SettingsFile, AnErrorNamesTheFileAndTheKeyButNoSecret) {
    const TempFolder folder;
    std::filesystem::copy(asset_dir() / "settings.toml", folder.path());
    const std::string shipped = folder.read("settings.toml");
    const std::string secret = load_settings(folder.path() / "settings.toml").private_text;

    // The text to find, what replaces it, and the expected complaint. The last case removes the
    // opening quote, so the secret stands bare in the very line the parser rejects.
    const std::array<std::string, 3> cases[] = {
        {"forum =", "# forum =", "links.forum is missing"},
        {"url = \"https", "url = \"file", "clock.url must be"},
        {"check_keys = [", "check_keys = [\"sixth\", ", "save.check_keys must be a list of 5"},
        {"[ads]", "[ads]\ncolour = 1", "ads.colour is not a setting"},
        {"private_text = \"", "private_text = ", "is not valid TOML"}};
    for (const auto& [from, to, complaint] : cases) {
        // Each case edits a fresh copy of the shipped text, so faults do not pile up and the
        // complaint belongs to one change. If the text to find is gone from the shipped file,
        // replace throws std::out_of_range.
        folder.write("bad.toml", std::string(shipped).replace(shipped.find(from), from.size(), to));
        EXPECT_THAT([&] { load_settings(folder.path() / "bad.toml"); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr("bad.toml"), HasSubstr(complaint), Not(HasSubstr(secret)))));
    }
    EXPECT_THAT([&] { load_settings(folder.path() / "none.toml"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("none.toml: cannot be read")));
}

}  // namespace
}  // namespace pier
