// The encyclopedia: every kind of fish with its multiplier, in silhouette until it has been caught.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"

namespace pier {

class Image;
class Text;
class UIManager;

// One cell.
class FishDogamItem : public Component {
public:
    Handle<Image> fishImage;
    // What it shows once the kind is caught, and until then, black.
    std::string picture, silhouette;
    int level = 0;      // the floor whose caught marks it reads
    int tierIndex = 0;  // its place among them, from 0
    int floor = 0;      // these two give its multiplier
    int tier = 0;
    Handle<Text> txt;

    void Refresh();
};

class pop_dogam : public Component {
public:
    void UpdateUI();

    // The help marks of the two tabs.
    void q_mark_1() { explain(1001); }
    void q_mark_2() { explain(1002); }

private:
    void on_create() override;
    void on_enable() override { UpdateUI(); }

    void explain(int dialogue);

    Handle<UIManager> aUIManager;
    std::vector<Handle<FishDogamItem>> items;
};

}  // namespace pier
