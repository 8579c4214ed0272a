// What a counted tap shows: an effect, and a label with the time gained. Both belong to the tap input's pools.
#pragma once

#include "engine/object.h"

namespace pier {

class Body;
class Text;
class TouchGather;

// Shows for half a second.
class TouchEffect : public Component {
private:
    void on_create() override;
    void on_enable() override { call_after(0.5f, &TouchEffect::hide); }

    void hide();

    Handle<TouchGather> tg;
};

// The label. It is thrown up by the Body on its object and vanishes at the top of its flight.
class rock : public Component {
public:
    Handle<Text> pointText;

    void SetText(std::string_view text);

private:
    void on_create() override;
    void on_enable() override;

    Routine return_at_apex();

    Handle<Body> rb;
    Handle<TouchGather> tg;
};

}  // namespace pier
