/*
 * Collects distinct descriptions, at most 100 until they are taken; repeats and further ones are
 * neither logged nor kept. Once taken, a description can be reported anew.
 */
#include "engine/defects.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"

namespace pier {
namespace {

constexpr std::size_t kMostKept = 100;
std::vector<std::string> defects;

}  // namespace

void report_defect(const std::string& description) {
    if (defects.size() >= kMostKept || std::ranges::count(defects, description) > 0) return;
    log_warning(description);
    defects.push_back(description);
}

std::vector<std::string> take_defects() {
    return std::exchange(defects, {});
}

}  // namespace pier
