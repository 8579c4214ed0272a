// A buy button of the gear shop.
#pragma once

#include "engine/object.h"

namespace pier {

class pop_2;

class BuyButton : public Component {
public:
    Handle<pop_2> shop;
    int level = 0;
    int type = 0;                  // 0 is a rod, anything else a bucket
    Handle<Object> iconTransform;  // where the bought item flies from

    void OnClick();
};

}  // namespace pier
