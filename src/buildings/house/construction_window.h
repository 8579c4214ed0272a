// The construction window: its four tabs, and the pages for the floors of the house and of the factory.
#pragma once

#include "buildings/house/floor_tab.h"
#include "buildings/house/stage_offer.h"
#include "ui/hud/tab_header.h"

namespace pier {

class factory_manager;
class house_manager;

// The house tab, and the panel's own script. Once every floor is fully remodelled, it offers the whole-house stages.
class pop_3 : public FloorTab, public StageOffer {
public:
    Handle<Object> pop_total_build_obj;         // the floor rows
    Handle<Object> total_remodeling_build_obj;  // the whole-house panel
    std::array<BigInt, 3> total_remodeling_price{1'000'000'000'000, 2'000'000'000'000, 3'000'000'000'000};

    void RefreshUI() override;
    void total_remodeling();
    BigInt GetPrice(const BigInt& base, int paid) const override;

private:
    void on_create() override;

    FloorState state_of(int floor) const override;
    int remodel_steps() const override { return 4; }
    std::string fill_obstacle(int floor) const override;
    void build(int floor) override;
    void Remodel(int floor, const BigInt& price) override;
    void SetupRemodel(int floor) override;
    void CheckAllComplete();

    Handle<house_manager> ahouse_manager;
};

// The factory tab, where each remodel step is a new work table.
class pop_3_factory : public FloorTab {
public:
    BigInt GetPrice(const BigInt& base, int paid) const override { return base + paid * base / 2; }

private:
    void on_create() override;

    FloorState state_of(int floor) const override;
    int remodel_steps() const override { return 3; }
    std::string fill_obstacle(int floor) const override;
    void build(int floor) override;
    void Remodel(int floor, const BigInt& price) override;

    Handle<factory_manager> afactory_manager;
};

// The tabs: house, factory, laboratory and place.
class pop_3_button : public TabHeader {
public:
    void SetPopup(int id) override;

private:
    void on_enable() override;
    bool is_locked(int id) const override;
};

}  // namespace pier
