// The bridge between the game and its host. No feature uses it yet.
#pragma once

#include "engine/services/host.h"

namespace pier {

// Without a host the calls do nothing.
class AndroidManager : public HostListener {
public:
    // The bridge in use, else one on the stage, else a new one, which lasts as long as the scene.
    static AndroidManager& Instance();

    std::string androidLog = "No Log";
    bool NetWorkAutoTime = true;

    // Carried for the host; no operation of the bridge reads or writes them.
    std::string fps = "No fps";
    std::string isNetWork = "true";
    std::string NickName, sp_rtn;
    bool TIMEOUT = true;
    Handle<Object> obj;

    void OnShare();
    void isNetWorkTimeAuto();
    void showToast(const std::string& content = {});
    void showDialog(const std::string& content = {});
    void showDialogCustomOneButton(const std::string& content = {});

    void isNetWorkTimeAuto_result(std::string_view result) override { NetWorkAutoTime = result != "0"; }
    void LabelLog(std::string_view message) override { androidLog = "Log : " + std::string(message); }

private:
    void on_create() override;

    static inline Handle<AndroidManager> _instance;
    Host* activity = nullptr;
};

}  // namespace pier
