// The tool warehouse: lists the rods and buckets in stock and in use, and fits them to a fisher.
#pragma once

#include <array>
#include <string>

#include "engine/stage.h"
#include "fishing/gear.h"

namespace pier {

class Image;
class Text;
class house_manager;
class pop_man_detail;
class stickman;

enum class WarehouseMode { ViewOnly, Equip };

class WarehouseUI : public Component {
public:
    std::array<Handle<stickman>, 12> stickmans;  // by fisher slot
    Handle<pop_man_detail> detailUI;
    Handle<Object> unusedParent, usedParent;
    Template itemPrefab;
    std::array<std::string, 6> rodSprites;  // by level
    std::array<std::string, 5> tongSprites;
    Handle<Text> usedTitleText, expl_txt;
    Handle<Object> returnBtn;
    Handle<Object> camera_button;

    // The opener sets these, then calls Refresh.
    WarehouseMode mode = WarehouseMode::ViewOnly;
    int currentFisherIndex = 0;

    void Refresh();
    void OnClickItem(ItemType type, int level);
    void OnClickReturn();
    void MoveCameraToFisher();
    void ApplyRodToCharacter();
    void CreateItem(Object& parent, const std::string& icon, int count, int level, ItemType type, bool isClickable);

private:
    void on_create() override;
    void on_enable() override { Refresh(); }

    const std::string& icon_of(ItemType type, int level) const;
    void list_stock(ItemType type);
    void list_in_use(ItemType type);
    void show_new_gear();

    Handle<house_manager> ahouse_manager;
};

// One cell of the warehouse.
class InventoryItemUI : public Component {
public:
    Handle<Image> icon;
    Handle<Text> countText, name_text, bonus_text;

    void Init(const std::string& sprite, int count, int level, ItemType type, WarehouseUI& popup, bool isClickable);
    void OnClickItem();

private:
    int itemLevel = 0;
    ItemType itemType = ItemType::Rod;
    Handle<WarehouseUI> parent;
    bool _isclikable = true;
};

}  // namespace pier
