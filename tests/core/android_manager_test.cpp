// The bridge to the host, there and back.
#include "core/android_manager.h"

#include <gmock/gmock.h>

#include "platform/desktop_host.h"
#include "support/game_test.h"

namespace pier {
namespace {

// Notes each call, and answers the clock question at once with `answer`, as a host would: by the bridge's address.
struct RecordingHost : Host {
    // Holds the calls in the order they came, with any text after a colon, so one comparison
    // checks both order and content.
    std::vector<std::string> calls;
    std::string answer = "0";

    void OnShare() override { calls.push_back("share"); }
    void isNetWorkTimeAuto() override {
        calls.push_back("clock");
        // The answer goes back before this call returns, so the caller can read the bridge's
        // fields on its next line. Without a listener the question simply stays open.
        if (HostListener* bridge = HostListener::find()) {
            bridge->LabelLog("asked");
            bridge->isNetWorkTimeAuto_result(answer);
        }
    }
    void showToast(const std::string& content) override { calls.push_back("toast:" + content); }
    void showDialog(const std::string& content) override { calls.push_back("dialog:" + content); }
    void showDialogCustomOneButton(const std::string& content) override { calls.push_back("one:" + content); }
};

class HostBridgeTest : public EmptyStageTest {
protected:
    // By now the test body has ended and its RecordingHost is gone, so the global pointer is
    // cleared before the base class tears down the stage.
    ~HostBridgeTest() override { services.host = nullptr; }
};

TEST_F(HostBridgeTest, CallsReachTheHostAndItsAnswersLastAsLongAsTheScene) {
    RecordingHost host;
    services.host = &host;
    AndroidManager& bridge = AndroidManager::Instance();
    bridge.OnShare();
    bridge.isNetWorkTimeAuto();
    bridge.showToast();
    bridge.showDialog("a");
    bridge.showDialogCustomOneButton("b");
    EXPECT_THAT(host.calls, testing::ElementsAre("share", "clock", "toast:", "dialog:a", "one:b"));
    EXPECT_FALSE(bridge.NetWorkAutoTime);
    EXPECT_EQ(bridge.androidLog, "Log : asked");

    // Of these answers only "0" means a clock that is not automatic; even the empty one counts as
    // automatic. The zeros in between put the flag back to false, so that each true has to be set
    // afresh.
    for (const auto& [answer, automatic] :
         {std::pair{"1", true}, {"0", false}, {"", true}, {"0", false}, {"true", true}}) {
        host.answer = answer;
        bridge.isNetWorkTimeAuto();
        EXPECT_EQ(bridge.NetWorkAutoTime, automatic) << answer;
    }
    HostListener::find()->LabelLog("x");
    EXPECT_EQ(bridge.androidLog, "Log : x");

    stage().add_scene("next", [](Object&) {});
    // The new scene takes over on the frame that follows. The old `bridge` reference is not used
    // from here on; Instance() is asked again and gives a bridge with its starting text.
    stage().load_scene("next");
    game.frames(1);
    EXPECT_EQ(AndroidManager::Instance().androidLog, "No Log");
}

TEST_F(HostBridgeTest, TheDesktopAnswersTheClockQuestionOnALaterFrame) {
    struct Ear : HostListener {
        int answers = 0;
        void isNetWorkTimeAuto_result(std::string_view) override { ++answers; }
        void LabelLog(std::string_view) override {}
    };
    const Ear& misnamed = make().add<Ear>();
    // The answer finds its listener by the name of the object. This Ear stands under kAddress and
    // hears it, while the one on a plain object must stay at zero.
    const Ear& ear = stage().scene().add_child(HostListener::kAddress).add<Ear>();
    DesktopHost().isNetWorkTimeAuto();
    EXPECT_EQ(ear.answers, 0);
    game.frames(2);
    EXPECT_EQ(ear.answers, 1);
    EXPECT_EQ(misnamed.answers, 0);
}

}  // namespace
}  // namespace pier
