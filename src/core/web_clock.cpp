/*
 * Starts one head request and polls it once a frame until a reply comes, then copies that out for
 * the waiting routine.
 */
#include "core/web_clock.h"

#include "core/settings.h"
#include "engine/services/services.h"

namespace pier {

Routine ask_web_clock(HeadReply* reply) {
    constexpr float kTimeout = 5;
    const auto request = services.network->head(settings.clock_url, kTimeout);
    std::optional<HeadReply> answer;
    while (!answer) {
        co_await NextFrame();
        answer = request->poll();
    }
    *reply = *answer;
}

}  // namespace pier
