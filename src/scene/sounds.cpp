/*
 * Describes the game's sounds as templates and sorts them into the SoundManager's two lists. Two
 * stages are put off: the lists are filled when the manager's template is built, and a sound gets
 * its AudioSource when its own template is. A sound's name serves both as the template's name and
 * as the clip, so the two can't differ.
 */
#include "scene/sounds.h"

#include "core/fx/sound_manager.h"

namespace pier {
namespace {

void add_sounds(std::vector<Template>& list, float volume, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // Captures by copy, because the function stays in the list after the loop's variables are
        // gone. For the names that copies a pointer, which is enough for literals.
        list.push_back({name, [=](Object& sound) {
                            auto& source = sound.add<AudioSource>();
                            source.clip = name;
                            source.voice.volume = volume;
                        }});
    }
}

void build_sound_manager(Object& object) {
    auto& manager = object.add<SoundManager>();
    add_sounds(
        manager.NormalSoundList, 1,
        {"alam",      "bg_change",   "bolloc",     "box_fall",   "box_open",  "broken",    "bt",         "build",
         "build_big", "build_boing", "button",     "button_pop", "button_up", "camera",    "car_break",  "car_door",
         "change",    "coin_drop",   "door_space", "fail",       "foot",      "gift_ship", "motor_boat", "pang",
         "part",      "pearl",       "pongdang",   "pops",       "punch",     "ship",      "simsa_com",  "success",
         "taza",      "test_fail",   "test_start", "timer",      "victory",   "water_drop"});
    // These overlap themselves, and these are only scenery.
    add_sounds(manager.NormalSoundList, 0.8f, {"firework", "hammer_1", "hammer_2", "present"});
    // Calls for the same list add to it, so the volume groups end up side by side in
    // NormalSoundList.
    add_sounds(manager.NormalSoundList, 0.7f, {"crow", "factory", "tractor_sound", "train"});
    add_sounds(manager.PitchSoundList, 0.9f, {"ding", "get_jinju", "pop", "ship_coin"});
}

}  // namespace

Template sound_manager_template() {
    return {"SoundManager", build_sound_manager};
}

}  // namespace pier
