/*
 * Sends every message through one shared spdlog logger.
 */
#include "engine/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace pier {
namespace {

spdlog::logger& logger() {
    // Built on the first call, so code that logs during start-up does not depend on the order in
    // which globals are initialised.
    static spdlog::logger instance("pearl-pier", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    return instance;
}

}  // namespace

void log_info(std::string_view message) {
    logger().info(message);
}

void log_warning(std::string_view message) {
    logger().warn(message);
}

void log_error(std::string_view message) {
    logger().error(message);
}

void silence_info_log() {
    logger().set_level(spdlog::level::warn);
}

}  // namespace pier
