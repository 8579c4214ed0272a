// The freezer panel: the total over a bar, and a card for each size class.
#include "fishing/freezer_panel.h"

#include "engine/animator.h"
#include "scene/builders.h"
#include "scene/kit/windows.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Builds the freezer panel: a total with its bar and warning, then one card for each of the four
// size classes, all wired into the StorageManager script. A class is known by its index from 0 to
// 3, which selects its texts here, its section in the script, its ice bin and its three workers.
// The toggle's action is passed in beside the index, so the calls in build_freezer_panel must keep
// the two in step.
struct SizeClass {
    const char* name;
    const char* toggle;  // its sprites end in "_on" and "_off"
    const char* missing_floor;
};
constexpr SizeClass kSizeClasses[] = {
    {"소형 물고기", "toggle_s", "공장 1층이\n필요해요"},
    {"중형 물고기", "toggle_m", "공장 2층이\n필요해요"},
    {"대형 물고기", "toggle_l", "공장 3층이\n필요해요"},
    {"초대형 물고기", "toggle_g", "공장 4층이\n필요해요"},
};

void add_total(Object& body, StorageManager& panel) {
    Object& total = add_row(body, {kFill, 96}, {.gap = 12, .padding = {14, 8}});
    wear_skin(total, "ui_inset");
    Object& icon = add_picture(total, "icon_freezer", {68, 68}).object();
    Object& column = add_column(total, kFillBoth, {.gap = 4});
    panel.totalStorageTxt = add_label(column, {kFill, 34}, centred(24));
    panel.totalStorageBar = add_gauge(column, {kFill, 26}, kSky);

    // A child of the icon, pinned to its lower edge, so it takes no room in the row. Its Motion
    // rocks it by 7 either way.
    Object& warning = add_row(icon, {66, 28}).pin(kBottom, {0, 8});
    wear_skin(warning, "ui_badge", kCoral);
    add_caption(warning, "꽉참", {56, 24}, centred(18, kWhite));
    warning.add<Motion>([&warning](float seconds) { warning.rotation = 7 * std::sin(seconds * 8); });
    panel.fullWarningObj = warning;
}

// The three who pack a size class, each on a seat that is empty until he is hired.
void add_workers(Object& card, StorageManager::Section& section, int index) {
    Object& box = add_column(card, {180, 90}, {.gap = 2});
    wear_skin(box, "ui_inset");
    add_caption(box, "포장 담당", {160, 22}, centred(16, kFadedInk));
    Object& seats = add_row(box, {kFill, 52}, {.gap = 3});
    for (int place = 0; place < 3; ++place) {
        // Three faces in a row for each class: index 2, place 1 gives worker_icon_7, and the four
        // classes use 0 to 11.
        const std::string face = "worker_icon_" + std::to_string(index * 3 + place);
        Image& seat = add_picture(seats, face, {52, 52});
        // The same face is drawn twice. This faint one is the empty seat and stays; the full one
        // on top of it goes to the script as the worker's icon.
        seat.color = kBlack.faded(0.14f);
        section.workerIcons[place] = add_picture(seat.object(), face, {52, 52}).object();
    }
    // Comes after the caption and the seats and is pinned over them, so that it hides both while
    // the floor is missing.
    Object& cover = add_row(box, kFillBoth, {.gap = 4, .padding = 10}).pin(kCentre);
    wear_skin(cover, "ui_inset", kLocked);
    add_picture(cover, "icon_lock", {42, 42});
    add_caption(cover, kSizeClasses[index].missing_floor, kFillBoth, centred(18));
    section.noFactory = cover;
}

void add_section(Object& body, StorageManager& panel, int index, Action toggle) {
    const SizeClass& size_class = kSizeClasses[index];
    StorageManager::Section& section = panel.sections[index];
    Object& card = add_row(body, {kFill, 118}, {.gap = 6, .padding = {10, 6, 12, 10}});
    wear_skin(card, "ui_card");
    section.fishIcon = add_picture(card, "ice_bin_" + std::to_string(index + 1), {108, 98}).object();

    Object& stock = add_column(card, kFillBoth);
    add_caption(stock, size_class.name, {kFill, 28}, centred(19, kFadedInk));
    section.amountTxt = add_label(stock, {kFill, 46}, centred(36));

    add_workers(card, section, index);

    Object& choice = add_column(card, {96, 90});
    add_caption(choice, "보관하기", {kFill, 22}, centred(16, kFadedInk));
    // The order matters: "_off" is listed last, so ItemSprite.back() below is the off picture and
    // the toggle starts with that look. Listing something else in between would change the
    // button's picture.
    for (const char* state : {"_on", "_off"}) panel.list_sprite(size_class.toggle + std::string(state));
    section.toggle = add_icon_button(choice, panel.ItemSprite.back().sprite, {96, 58}, std::move(toggle));
}

}  // namespace

void build_freezer_panel(GameScene& scene) {
    UIManager& hub = scene.the<UIManager>();
    const Window window = add_window(scene, {"pop_storage", "냉동고", {610, 724}, ACTION(hub, pop_storage_x)});
    hub.pop_storage = window.root;

    StorageManager& panel = window.root.add<StorageManager>();
    panel.canvasRect = window.root;
    // Each copy gets an empty label in the warning colour; the template captures nothing from this
    // function.
    panel.minusOnePrefab = {"minus_one", [](Object& self) { self.add<Text>("", outlined(28, kCoral)); }};

    Object& body = add_column(window.body, kFillBoth, {.gap = 8});
    add_total(body, panel);
    // The index and the action must name the same class, or a card would show one class and switch
    // another.
    add_section(body, panel, 0, ACTION(panel, ToggleSmallFish));
    add_section(body, panel, 1, ACTION(panel, ToggleMediumFish));
    add_section(body, panel, 2, ACTION(panel, ToggleLargeFish));
    add_section(body, panel, 3, ACTION(panel, ToggleGiantFish));
    add_caption(body, "보관한 물고기는 공장 직원이 꺼내서 포장해요.", {kFill, 32}, centred(18, kFadedInk));
}

}  // namespace pier
