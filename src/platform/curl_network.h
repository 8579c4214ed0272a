// The network of the shipped game, on libcurl.
#pragma once

#include "engine/services/network.h"

namespace pier {

class CurlNetwork final : public Network {
public:
    CurlNetwork();

    // Speaks http and https only, checks certificates and follows a few redirects.
    std::unique_ptr<HeadRequest> head(const std::string& url, float timeout_seconds) override;
    // Whether an interface other than loopback is up and has an address. Sends nothing.
    bool is_reachable() const override;
};

}  // namespace pier
