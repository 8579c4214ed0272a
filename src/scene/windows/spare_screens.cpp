// Builds the screens that no button opens: three small guides, the door transition and the countdown.
#include "scene/builders.h"
#include "scene/kit/windows.h"
#include "ui/dialogs/transitions.h"
#include "ui/hud/ui_manager.h"
#include "ui/progress/mission_popup.h"

namespace pier {
namespace {

// One line of a guide: an icon and the key of its text.
struct Tip {
    const char* icon;
    const char* key;
};

Object& add_guide(GameScene& scene, std::string name, std::string title_key, Action close,
                  std::initializer_list<Tip> tips) {
    // The window grows with its tips: 108 for each, made of a 96 high card and 12 to spare, over a
    // base of 90. Three tips give 414, two give 306.
    const float height = 90 + 108 * static_cast<float>(tips.size());
    const Window window = add_window(scene, {std::move(name), std::move(title_key), {540, height}, std::move(close)});
    for (const Tip& tip : tips) {
        Object& card = add_card(window.body, 96);
        add_tile(card, tip.icon, 72);
        add_caption(card, tip.key, kFillBoth, flush_left(22));
    }
    return window.root;
}

void build_guides(GameScene& scene, UIManager& hub) {
    hub.pop_upgrade = add_guide(scene, "pop_upgrade", "성장 안내", ACTION(hub, pop_upgrade_x),
                                {{"icon_crew", "낚시꾼의 레벨을 올리면 돈을 더 많이 법니다"},
                                 {"icon_tools", "좋은 도구를 쓰면 진주를 더 많이 얻습니다"},
                                 {"icon_house", "건물을 리모델링하면 낚시가 빨라집니다"}});
    hub.pop_mission = add_guide(scene, "pop_mission", "앞으로의 목표", ACTION(hub, pop_mission_x),
                                {{"icon_house", "낚시건물을 4층까지 올리세요"},
                                 {"icon_client", "공장의 모든 층에 거래처를 구하세요"},
                                 {"icon_boss", "바다를 어지럽히는 심해어를 잡으세요"}});
    // This guide alone gets a further script. It is added through the hub's handle, so that must
    // be assigned first, and it looks up the window's "frame" by name.
    auto& spring = hub.pop_mission->add<MissionPopup>();
    spring.canvasGroup = hub.pop_mission;
    spring.contentPanel = hub.pop_mission->find("frame");
    hub.ChulCheckPop = add_guide(scene, "ChulCheckPop", "출석 체크", ACTION(hub, Btn_ChulCheck_x),
                                 {{"icon_heart", "오늘도 부두에 오신 것을 환영합니다!"},
                                  {"icon_daily", "달력 아이콘에서 매일 루비를 받을 수 있습니다"}});
}

void build_door(GameScene& scene) {
    // The halves travel a whole number of strides each way, and meet in the middle of the screen.
    constexpr float kTravel = 1440;
    // Both halves are placed from this one value, so a change to it moves them together.
    constexpr float kShutY = screen_move::kShutY - 7;
    constexpr Vec2 kHalf{kScreenSize.x, kScreenSize.y / 2};

    Object& root = add_screen(scene, "screen_move", kTitleOrder);
    root.blocks_pointer = true;
    // The frame cancels the shut position. At kShutY the upper half's centre lies a quarter of the
    // screen above the middle; the lower half, half a screen further down, lies a quarter below.
    // Their edges thus meet at zero.
    Object& frame = root.add_child("door", {0, kHalf.y / 2 - kShutY});
    screen_move& door = root.add<screen_move>();
    door.up_t = wear_skin(add_box(frame, kHalf, "up"), "door_top").object();
    door.down_t = wear_skin(add_box(frame, kHalf, "down"), "door_bottom").object();
    // The door starts open, with each half kTravel beyond its shut place, one up and one down.
    door.up_t->position.y = kShutY + kTravel;
    door.down_t->position.y = kShutY - kHalf.y - kTravel;
}

// The count label is left without text; TimeCount holds its handle. The glow is added first, ahead
// of the label.
void build_countdown(GameScene& scene) {
    Object& root = add_shaded_screen(scene, "TimeCount", kPromptOrder);
    add_picture(root, "ui_glow", {360, 360}).color = kGold;
    root.add<TimeCount>().count_txt = add_label(root, {240, 200}, outlined(140));
}

}  // namespace

// The guides are stored in the hub, so it must be in the scene already. The door and the countdown
// do not use it.
void build_spare_screens(GameScene& scene) {
    build_guides(scene, scene.the<UIManager>());
    build_door(scene);
    build_countdown(scene);
}

}  // namespace pier
