/*
 * Looks up the listener by its object's name; an inactive object is not found.
 */
#include "engine/services/host.h"

#include "engine/stage.h"

namespace pier {

HostListener* HostListener::find() {
    const Object* addressee = stage().find_named(kAddress);
    return addressee ? addressee->get<HostListener>() : nullptr;
}

}  // namespace pier
