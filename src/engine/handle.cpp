/*
 * Frees the shared cell when its last holder lets go, and aborts when an empty handle is followed.
 */
#include "engine/handle.h"

#include <cstdlib>
#include <string>

#include "engine/log.h"

namespace pier {

LifeSign::~LifeSign() {
    if (cell_ && --cell_->holders == 0) delete cell_;
}

void fail_on_empty_handle(const char* where) {
    log_error(std::string("followed an empty handle in ") + where);
    std::abort();
}

}  // namespace pier
