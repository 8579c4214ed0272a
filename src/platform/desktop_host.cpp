/*
 * Logs each host call and echoes it to the listener, if there is one. Dialogs then hold the caller
 * in a message box until it is closed, while the clock question is answered later, by a routine on
 * the listener.
 */
#include "platform/desktop_host.h"

#include <SDL.h>
#include <sys/timex.h>

#include "engine/log.h"

namespace pier {
namespace {

void note(const std::string& call) {
    log_info("host: " + call);
    if (HostListener* listener = HostListener::find()) listener->LabelLog(call);
}

void show_message_box(const std::string& content) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Pearl Pier", content.c_str(), nullptr) != 0) {
        log_warning(std::string("no message box: ") + SDL_GetError());
    }
}

// A failed call gives -1 and counts as unsynchronised; a pending leap second, such as TIME_INS,
// still counts as synchronised.
bool is_clock_synchronised() {
    ntptimeval reading{};
    const int state = ntp_gettime(&reading);
    return state >= 0 && state != TIME_ERROR;
}

// Takes the handle by value, since a reference could dangle while the routine is suspended.
Routine answer_clock_question(Handle<HostListener> listener) {
    co_await NextFrame();
    listener->isNetWorkTimeAuto_result(is_clock_synchronised() ? "1" : "0");
}

}  // namespace

void DesktopHost::OnShare() {
    note("OnShare");
}

void DesktopHost::isNetWorkTimeAuto() {
    note("isNetWorkTimeAuto");
    if (HostListener* listener = HostListener::find()) listener->start_routine(answer_clock_question(listener));
}

void DesktopHost::showToast(const std::string& content) {
    note("showToast " + content);
}

void DesktopHost::showDialog(const std::string& content) {
    note("showDialog " + content);
    show_message_box(content);
}

void DesktopHost::showDialogCustomOneButton(const std::string& content) {
    note("showDialogCustomOneButton " + content);
    show_message_box(content);
}

}  // namespace pier
