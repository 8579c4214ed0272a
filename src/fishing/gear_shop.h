// The gear shop: rods and buckets on its first page, the signboard's upgrade on its second.
#pragma once

#include <array>
#include <string>

#include "buildings/house/stage_offer.h"
#include "core/fx/feedback.h"
#include "engine/stage.h"
#include "fishing/gear.h"
#include "ui/hud/sliding_panel.h"

namespace pier {

class UIManager;

class pop_2 : public SlidingPanel, public StageOffer {
public:
    struct Ware {
        Handle<Text> price, name, bonus, owned;
        Handle<Image> button;
        std::string sprite;
    };
    // Rod levels 2 to 5 and bucket levels 1 to 4.
    using Wares = std::array<Ware, kGearLevelsOnSale>;
    Wares rods, tongs;
    Wares& wares(ItemType type) { return type == ItemType::Rod ? rods : tongs; }

    Color canBuyColor = kAffordableTint;
    Color cantBuyColor = kUnaffordableTint;
    Template flyPrefab;  // carries an Image
    Handle<Object> canvas;
    Handle<Object> warehouseIcon;

    // From signboard stage n to stage n + 1.
    std::array<BigInt, 5> total_remodeling_price{10'000'000, 1'000'000'000, 50'000'000'000, 100'000'000'000,
                                                 1'000'000'000'000};

    // The bought item flies to the warehouse from `iconTr`.
    void BuyRod(int rodLevel, Object* iconTr) { buy(ItemType::Rod, rodLevel, *iconTr); }
    void BuyTong(int tongLevel, Object* iconTr) { buy(ItemType::Tong, tongLevel, *iconTr); }
    void total_remodeling();

    static int GetUsedRodCount(int level) { return Gear::of(ItemType::Rod).in_use(level); }
    static int GetUsedTongCount(int level) { return Gear::of(ItemType::Tong).in_use(level); }

    void UpdatePriceTexts();
    void UpdateOwnedTexts();
    void UpdateButtonColors();
    void CheckAllComplete();
    void PlayFlyEffect(const std::string& iconSprite, const Object& startPos);

private:
    void on_create() override;
    void on_enable() override;

    void buy(ItemType type, int level, const Object& icon);
    void for_each_ware(const std::function<void(const Ware&, const Gear&, int level)>& show);

    Handle<UIManager> aUIManager;
};

}  // namespace pier
