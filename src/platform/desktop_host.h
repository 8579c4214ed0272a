// The host on a desktop: it logs every call and shows the dialogs as message boxes.
#pragma once

#include "engine/services/host.h"

namespace pier {

class DesktopHost : public Host {
public:
    void OnShare() override;
    // Answers on the next frame, with whether the system keeps its clock in step with a time server.
    void isNetWorkTimeAuto() override;
    void showToast(const std::string& content) override;
    void showDialog(const std::string& content) override;
    void showDialogCustomOneButton(const std::string& content) override;
};

}  // namespace pier
