#include "scene/windows/stage_offer_page.h"

#include "engine/animator.h"

namespace pier {
namespace {

// A picture against the sky; one to be wished for has turning rays behind it.
Image& add_showcase(Object& parent, std::string name, Vec2 size, bool shines) {
    Object& tile = add_box(parent, size, std::move(name));
    wear_skin(tile, "ui_tile");
    if (shines) {
        Object& window = add_box(tile, size - Vec2{12, 16});
        window.position.y = 2;
        window.clips = true;
        Object& rays = add_picture(window, "ui_rays", Vec2{size.x * 1.4f}).object();
        rays.add<Motion>([&rays](float t) { rays.rotation = 20 * t; });
    }
    return add_picture(tile, {}, size - Vec2{24, 28});
}

void add_arrow(Object& row) {
    Object& arrow = add_picture(add_box(row, {44, 44}, "arrow"), "icon_arrow_right", {44, 44}).object();
    arrow.add<Motion>([&arrow](float t) { arrow.position.x = 3 * std::sin(t * 6); });
}

Object& add_finished_face(Object& column, const StagePagePlan& plan) {
    Object& face = add_column(column, kFillBoth, {.gap = 10});
    Image& picture = add_showcase(face, "build_last", {460, 270}, true);
    picture.set_sprite(plan.last_picture);
    picture.object().set_size({400, 210});
    add_picture(*picture.object().parent(), "stamp_done", {88, 88}).object().pin(kBottomRight, {-8, 28}).name = "complete";
    add_caption(face, plan.last_name_key, {kFill, 42}, centred(30));
    add_caption(face, plan.last_text_key, {kFill, 54}, centred(20, kFadedInk));
    return face;
}

}  // namespace

Object& fill_stage_page(Object& column, StageOffer& offer, const StagePagePlan& plan) {
    Object& face = add_column(column, kFillBoth, {.gap = 10});
    offer.offer_obj = face;
    add_caption(face, plan.title_key, {kFill, 36}, centred(26));

    Object& pictures = add_row(face, {kFill, 210}, {.gap = 6});
    offer.remodel_1_img = add_showcase(pictures, "build_1", {236, 176}, false);
    add_arrow(pictures);
    offer.remodel_2_img = add_showcase(pictures, "build_2", {300, 210}, true);

    Object& card = add_card(face, 132);
    Object& words = add_column(card, kFillBoth, {.gap = 2, .padding = {10, 0}});
    offer.build_nameTxt = add_label(words, {kFill, 40}, flush_left(28));
    Object& bonus = add_row(words, {kFill, 56}, {.gap = 8, .along = Align::Start});
    add_picture(bonus, "icon_pearl", {40, 40});

    const PriceButton buy = add_price_button(card, plan.verb_key, "icon_coin", {190, 92}, plan.buy);
    offer.totalRemodelBtn = buy.face;
    offer.totalRemodelingPriceTxt = buy.price;

    offer.finished_obj = add_finished_face(column, plan);
    offer.finished_obj->set_active(false);
    return bonus;
}

}  // namespace pier
