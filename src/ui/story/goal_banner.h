// GameMission, the banner that names the next big goal once the small missions are done.
#pragma once

#include "engine/object.h"

namespace pier {

class Text;

// It plays once and then destroys its object, so a run of the game shows it at most once.
class GameMission : public Component {
public:
    Handle<Object> panel;
    float showTime = 0.4f;
    float waitTime = 5;
    float hideTime = 0.25f;
    Handle<Text> mission_txt;

private:
    void on_start() override;
};

}  // namespace pier
