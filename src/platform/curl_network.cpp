// HEAD requests with libcurl's multi interface, and reachability from the list of interfaces.
#include "platform/curl_network.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace pier {
namespace {

// The transfer has a thread of its own, because even the multi interface stops for several frames to load the
// certificate authorities. The multi interface is what lets the thread be woken and ended at once.
class CurlHeadRequest final : public HeadRequest {
public:
    CurlHeadRequest(const std::string& url, float timeout_seconds) {
        CURL* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "PearlPier/1.0");
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeout_seconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Leaves a hanging name lookup behind instead of waiting for it.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_);
        worker_ = std::thread([this] { run(); });
    }

    ~CurlHeadRequest() override {
        abandoned_ = true;
        curl_multi_wakeup(multi_.get());
        worker_.join();
    }

    std::optional<HeadReply> poll() override { return done_ ? std::optional(reply_) : std::nullopt; }

private:
    void run() {
        CURLM* multi = multi_.get();
        curl_multi_add_handle(multi, easy_.get());
        int running = 0;
        while (!abandoned_ && curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi, &queued);
        reply_ = reply_for(message ? message->data.result : CURLE_FAILED_INIT);
        done_ = true;
        curl_multi_remove_handle(multi, easy_.get());
    }

    HeadReply reply_for(CURLcode result) const {
        if (result != CURLE_OK) return {.error = error_[0] ? error_ : curl_easy_strerror(result)};
        HeadReply reply{.ok = true};
        curl_header* header = nullptr;
        if (curl_easy_header(easy_.get(), "date", 0, CURLH_HEADER, -1, &header) == CURLHE_OK) {
            constexpr time_t kYear10000 = 253'402'300'800;
            const time_t seconds = curl_getdate(header->value, nullptr);
            if (seconds >= 0 && seconds < kYear10000) reply.date = UtcTime::from_seconds(seconds);
        }
        return reply;
    }

    char error_[CURL_ERROR_SIZE] = {};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    HeadReply reply_;  // the worker's until done_ is set
    std::atomic<bool> done_ = false;
    std::atomic<bool> abandoned_ = false;
    std::thread worker_;
};

}  // namespace

// There is no matching clean-up: an abandoned name lookup may run until the process ends.
CurlNetwork::CurlNetwork() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

std::unique_ptr<HeadRequest> CurlNetwork::head(const std::string& url, float timeout_seconds) {
    return std::make_unique<CurlHeadRequest>(url, timeout_seconds);
}

bool CurlNetwork::is_reachable() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return true;  // unknown: let a request find out
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(list, freeifaddrs);
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        const bool live = (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (live && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace pier
