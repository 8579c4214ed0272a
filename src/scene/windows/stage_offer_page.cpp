/*
 * Lays two faces into one column: the offer with its pictures, words and price button, and a
 * finished face that starts hidden. The plan brings the text keys, the last picture and the buying
 * action. The StageOffer keeps the handles by which the rest is set later.
 */
#include "scene/windows/stage_offer_page.h"

#include "engine/animator.h"
#include "scene/kit/rewards.h"

namespace pier {
namespace {

void add_arrow(Object& row) {
    Object& arrow = add_picture(add_box(row, {44, 44}, "arrow"), "icon_arrow_right", {44, 44}).object();
    // The arrow sways 3 each way inside its own box, so the box keeps its place in the row.
    arrow.add<Motion>([&arrow](float t) { arrow.position.x = 3 * std::sin(t * 6); });
}

Object& add_finished_face(Object& column, const StagePagePlan& plan) {
    Object& face = add_column(column, kFillBoth, {.gap = 10});
    Image& picture = add_showcase(face, plan.last_picture, {460, 270});
    // Climbs two levels from the picture to the plate that add_showcase builds round it, so the
    // stamp depends on that nesting staying as it is.
    Object& plate = *picture.object().parent()->parent();
    add_picture(plate, "stamp_done", {88, 88}).object().pin(kBottomRight, {-8, 28});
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
    Object& today = add_column(pictures, {236, 176}, {.padding = 14});
    wear_skin(today, "ui_tile");
    // Both pictures start without a sprite. Today's goes on a plain tile, the next one in a larger
    // showcase.
    offer.remodel_1_img = add_picture(today, "", kFillBoth);
    add_arrow(pictures);
    offer.remodel_2_img = add_showcase(pictures, "", {300, 210});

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
