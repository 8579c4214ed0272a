// The activity that hosts the game, and the way back from it. The method names are the contract with the host.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

namespace pier {

class Host {
public:
    virtual ~Host() = default;

    virtual void OnShare() = 0;
    // Asks whether the device takes its clock from the network. The answer comes later, to the HostListener.
    virtual void isNetWorkTimeAuto() = 0;
    virtual void showToast(const std::string& content) = 0;
    virtual void showDialog(const std::string& content) = 0;
    virtual void showDialogCustomOneButton(const std::string& content) = 0;
};

// What the host may call in the game, on the main thread.
class HostListener : public Component {
public:
    // The host's calls are addressed to the object of this name; a listener on any other hears none.
    static constexpr const char* kAddress = "AndroidManager";

    // The listener at that address, if there is one.
    static HostListener* find();

    // "0" means no.
    virtual void isNetWorkTimeAuto_result(std::string_view result) = 0;
    virtual void LabelLog(std::string_view message) = 0;
};

}  // namespace pier
