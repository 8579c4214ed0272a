// The little that the game asks of the network: HEAD requests, and whether there is a connection.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/services/wall_clock.h"

namespace pier {

struct HeadReply {
    bool ok = false;              // false: no connection, a time-out or an error status
    std::string error;            // why not
    std::optional<UtcTime> date;  // the "date" header, when there is a readable one
};

// A request in flight. Destroying it abandons the request without waiting.
class HeadRequest {
public:
    virtual ~HeadRequest() = default;

    // Never blocks. Call it once a frame until it gives the reply.
    virtual std::optional<HeadReply> poll() = 0;
};

class Network {
public:
    virtual ~Network() = default;

    virtual std::unique_ptr<HeadRequest> head(const std::string& url, float timeout_seconds) = 0;
    virtual bool is_reachable() const = 0;
};

}  // namespace pier
