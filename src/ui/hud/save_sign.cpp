// Watches the store: a red sign while saving fails, a toast when it works again, and the copy's time after a recovery.
#include "ui/hud/save_sign.h"

#include <fmt/chrono.h>
#include <fmt/core.h>

#include <algorithm>
#include <climits>

#include "core/fx/feedback.h"
#include "core/game_manager.h"
#include "engine/frame_clock.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/services/services.h"

namespace pier {
namespace {

// By the fault, in the order of `SaveFault`.
constexpr const char* kFaultKeys[] = {"", "저장 안 됨: 디스크가 가득 찼습니다",
                                      "저장 안 됨: 저장 폴더에 쓸 수 없습니다", "저장 안 됨: 디스크 오류"};

}  // namespace

std::string SaveSign::moment_text(UtcTime moment) {
    // The clock gives the local time of now only, so the moment is found by going back from it.
    const double ago = std::clamp(services.clock->utc_now().seconds_since(moment), 0.0, double{INT_MAX});
    std::tm local = services.clock->local_now();
    local.tm_sec -= static_cast<int>(ago);
    const std::time_t seconds = timegm(&local);
    gmtime_r(&seconds, &local);
    return fmt::format("{:%Y-%m-%d %H:%M}", local);
}

void SaveSign::step() {
    const KeyValueStore& store = *services.store;
    const SaveFault fault = store.fault();
    if (fault == SaveFault::none && fault_ != SaveFault::none) toast(tr("다시 저장됩니다"));
    fault_ = fault;

    // Said once the title has gone, where it can be read.
    if (!told_of_copy_ && store.restored_copy_time() && GameManager::GetInstance().isTitleFinished) {
        told_of_copy_ = true;
        copy_notice_left_ = kCopyNoticeSeconds;
    }
    copy_notice_left_ = std::max(0.0f, copy_notice_left_ - real_frame_time());

    if (fault != SaveFault::none) {
        show(tr(kFaultKeys[static_cast<int>(fault)]), fault_tint);
    } else if (copy_notice_left_ > 0) {
        show(fmt::format(fmt::runtime(tr("저장 파일이 손상되어\n{0}의 사본으로 이어갑니다")),
                         moment_text(*store.restored_copy_time())),
             copy_tint);
    } else if (plate->is_active()) {
        plate->set_active(false);
        shown_.clear();
    }
}

void SaveSign::show(const std::string& message, Color tint) {
    face->color = tint;
    if (message != shown_) text->set_text(message);
    shown_ = message;
    plate->set_active(true);
}

}  // namespace pier
