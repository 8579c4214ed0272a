/*
 * Passes the game's requests on to the host that on_create takes from services. Callers reach the
 * bridge through Instance, which finds or creates it.
 */
#include "core/android_manager.h"

#include "engine/services/services.h"
#include "engine/stage.h"

namespace pier {

AndroidManager& AndroidManager::Instance() {
    // The handle is tested again after the search, so a new object is added only if the scene has
    // no bridge yet.
    if (!_instance) _instance = find_first<AndroidManager>();
    if (!_instance) _instance = stage().scene().add_child(kAddress).add<AndroidManager>();
    return *_instance;
}

void AndroidManager::on_create() {
    activity = services.host;
}

void AndroidManager::OnShare() {
    if (activity) activity->OnShare();
}

void AndroidManager::isNetWorkTimeAuto() {
    if (activity) activity->isNetWorkTimeAuto();
}

void AndroidManager::showToast(const std::string& content) {
    if (activity) activity->showToast(content);
}

void AndroidManager::showDialog(const std::string& content) {
    if (activity) activity->showDialog(content);
}

void AndroidManager::showDialogCustomOneButton(const std::string& content) {
    if (activity) activity->showDialogCustomOneButton(content);
}

}  // namespace pier
