// What a publisher would change. The values come from assets/settings.toml.
#pragma once

#include <array>
#include <string>

namespace pier {

struct Settings {
    // A web server whose "date" header is the trusted time.
    std::string clock_url = "https://www.wikipedia.org/";

    std::array<std::string, 5> exit_links;  // the maker's store page, then four other games
    std::string support_mail;               // a bare address, without "mailto:"
    std::string forum_url;

    // The operator's accounts with the two advertisement networks.
    std::string primary_ad_unit_id;
    std::string fallback_game_id;
    std::string fallback_placement_id;

    // They sign the saved values (see IntegrityStore). Never log them.
    std::array<std::string, 5> check_keys;
    std::string private_text;
};

// The settings of the running game.
inline Settings settings;

}  // namespace pier
