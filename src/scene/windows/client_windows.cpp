// The three windows through which a client is won: the office, the delivery test, and "client secured".
#include "buildings/factory/client_office.h"
#include "buildings/factory/delivery_test.h"
#include "engine/animator.h"
#include "scene/builders.h"
#include "scene/kit/rewards.h"
#include "scene/kit/windows.h"
#include "ui/hud/ui_manager.h"

namespace pier {
namespace {

// Builds three popups on the scene, puts a script component on the root of each, and hands that
// script the labels, pictures and buttons it works with. build_client_windows looks up the
// UIManager once and passes it to each builder, which stores its root there, so the scene must
// already hold a UIManager. Presses go to the window's own script, except that closing the office
// goes to the UIManager. add_floor_request makes one office card for one factory floor and returns
// the face of its button, which the office keeps in floor order.
Image& add_floor_request(Object& body, int floor, const char* key, Action request) {
    Object& card = add_card(body, 100);
    add_picture(card, "thumb_factory_" + std::to_string(floor), {80, 80});
    add_caption(card, key, {kFill, 76}, flush_left(22));

    Object& button = add_box(card, {164, 74}, "company");
    Image& face = wear_skin(button, "btn_search_com");
    button.add<Button>(std::move(request));
    // Each state is a whole row that fills the button, with its own name, icon and words. All
    // three are built active, and nothing here chooses between them.
    const auto add_state = [&](const char* name, const char* icon, const char* label) {
        Object& state = add_row(button, kFillBoth, {.gap = 2, .padding = {10, 4, 8, 10}});
        state.name = name;
        add_picture(state, icon, {38, 38});
        add_caption(state, label, kFillBoth, centred(21));
    };
    add_state("find", "icon_search", "찾기");
    add_state("unlock", "icon_lock", "공장 없음");
    add_state("ing", "icon_ship", "거래 중");
    return face;
}

void build_client_office(GameScene& scene, UIManager& hub) {
    const Window window = add_window(
        scene, {.name = "pop_company", .title_key = "거래처", .size = {580, 740}, .close = ACTION(hub, pop_company_x)});
    hub.pop_company = window.root;
    auto& office = window.root.add<pop_company>();
    // The plain name is the face that the request buttons start with, and it is listed ahead of
    // the two numbered ones.
    office.list_sprite("btn_search_com");
    office.list_sprites("btn_search_com_", 2);

    Object& welcome = add_row(window.body, {kFill, kFill}, {.gap = 14});
    add_picture(welcome, "pic_client", {200, 123});
    add_caption(welcome, "납품 테스트를 통과하면 거래처 선박이 상자를 사 갑니다.", kFillBoth,
                flush_left(21, kFadedInk));
    // A braced list is evaluated from left to right, so the cards appear in floor order and the
    // face for floor N lands at index N - 1: floor 3 shows "thumb_factory_3" and is
    // company_imgs[2]. The floor number and the btn_com handler of a line have to agree.
    office.company_imgs = {
        add_floor_request(window.body, 1, "소형어 공장 거래처 찾기", ACTION(office, btn_com_1)),
        add_floor_request(window.body, 2, "중형어 공장 거래처 찾기", ACTION(office, btn_com_2)),
        add_floor_request(window.body, 3, "대형어 공장 거래처 찾기", ACTION(office, btn_com_3)),
        add_floor_request(window.body, 4, "초대형어 공장 거래처 찾기", ACTION(office, btn_com_4)),
    };
    Object& endings = add_row(window.body, {kFill, 56}, {.gap = 12});
    add_text_button(endings, "첫번째 엔딩", kFillBoth, ACTION(office, btn_ending_1), kSky);
    add_text_button(endings, "두번째 엔딩", kFillBoth, ACTION(office, btn_ending_2), kSky);
}

// It hangs above the floor under test and takes no touches, so every tap reaches the workers.
void build_delivery_test(GameScene& scene, UIManager& hub) {
    // A bare screen instead of add_window, so there is no title bar or close action to wire; the
    // ribbon below carries the title.
    Object& root = add_screen(scene, "pop_test", kWindowOrder);
    hub.pop_test = root;
    auto& test = root.add<DeliveryTestPopup>();
    test.list_sprites("pack_", 4);

    // The offset places the centre of the board, so at 232 high it spans from 164 to 396 below the
    // top of the screen.
    Object& board = add_column(root, {580, 232}, {.gap = 6, .padding = {28, 44, 28, 26}}).pin(kTop, {0, -280});
    wear_skin(board, "ui_window");
    pop_in(board);
    // Pinned, so it hangs on the board's top edge instead of taking a line in the column. Its
    // centre is 8 below that edge and it is 56 high, so 20 of it stands out above the board.
    Object& ribbon = add_row(board, {440, 56}, {.padding = {28, 4, 28, 12}}).pin(kTop, {0, -8});
    wear_skin(ribbon, "ui_ribbon");
    test.titleTxt = add_label(ribbon, kFillBoth, outlined(26));

    // The four fixed widths add up to 422 and the four gaps to 24, so targetTxt gets what the row
    // has left after 446.
    Object& figures = add_row(board, {kFill, 84}, {.gap = 6});
    test.box_img = add_picture(figures, "pack_1", {80, 62});
    test.currentTxt = add_label(figures, {120, 64}, flush_right(46));
    add_label(figures, {22, 48}, centred(32, kFadedInk)).set_text("/");
    test.targetTxt = add_label(figures, {kFill, 48}, flush_left(32, kFadedInk));
    Object& clock = add_row(figures, {200, 68}, {.gap = 8, .padding = {12, 4}});
    wear_skin(clock, "ui_inset");
    Object& bell = add_picture(clock, "icon_alarm", {50, 50}).object();
    test.timeTxt = add_label(clock, kFillBoth, flush_left(38));
    // Below 5 the time turns coral and the bell swings 12 either way, about six times a second; at
    // exactly 5 it is still calm. Both branches write a value, so colour and rotation return to
    // normal once currentTime rises again. The lambda keeps references to the script and the bell,
    // which have to live as long as this Motion.
    clock.add<Motion>([&test, &bell](float seconds) {
        const bool is_late = test.currentTime < 5;
        test.timeTxt->color = is_late ? kCoral : kInk;
        bell.rotation = is_late ? 12 * std::sin(seconds * 40) : 0;
    });

    test.progressBar = add_gauge(board, {kFill, 30});
    add_caption(board, "화면을 빠르게 터치해서 작업 속도를 올리세요!", kFillBoth, centred(20, kFadedInk));
}

// No close action is passed, unlike in the office, so get_btn is the only action wired to this
// window.
void build_client_secured(GameScene& scene, UIManager& hub) {
    const Window window = add_window(scene, {.name = "pop_get_test", .size = {520, 500}});
    hub.pop_get_test = window.root;
    auto& secured = window.root.add<pop_test_get>();
    secured.title = window.title;
    secured.list_sprites("level_mark_", 4);

    secured.reward_img = add_showcase(window.body, "level_mark_1", {kFill, 220});
    secured.content = add_label(window.body, kFillBoth, centred(23));
    add_text_button(window.body, "납품 시작", kAnswerSize, ACTION(secured, get_btn));
}

}  // namespace

// No builder reads what another has made; each needs only the scene and the hub.
void build_client_windows(GameScene& scene) {
    auto& hub = scene.the<UIManager>();
    build_client_office(scene, hub);
    build_delivery_test(scene, hub);
    build_client_secured(scene, hub);
}

}  // namespace pier
