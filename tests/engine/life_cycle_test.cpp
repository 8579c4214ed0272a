/*
 * Pins down when components, routines, delayed calls and tweens run, and what ends them. Diarist
 * writes its hooks into one shared diary, which shows the order across several objects, while
 * Worker counts ticks to show how far a routine or repeated call has come. Nothing moves on until
 * a test asks for frames or seconds.
 */
#include <gmock/gmock.h>

#include "engine/pool.h"
#include "engine/tween.h"
#include "support/game_test.h"

namespace pier {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands outside the components because on_destroy still writes to it, and its entries are read
// after the writer is gone.
std::vector<std::string> diary;

// Empties the diary as it hands it over, so an expectation sees just what happened since the last
// reading.
std::vector<std::string> read_diary() {
    return std::exchange(diary, {});
}

struct Diarist : Component {
    explicit Diarist(std::string name) : name(std::move(name)) {}

    void note(const std::string& what) const { diary.push_back(name + " " + what); }
    void on_create() override { note("create"); }
    void on_enable() override { note("enable"); }
    void on_start() override { note("start"); }
    void step() override { note("step"); }
    void late_step() override { note("late"); }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }

    std::string name;
};

struct Worker : Component {
    void tick() { ++ticks; }
    // Ticks before it waits: count(2) ticks at 0 and 0.1 seconds and ends at 0.2.
    Routine count(int times) {
        for (int i = 0; i < times; ++i) {
            tick();
            co_await Seconds(0.1f);
        }
    }
    Routine count_twice() {
        co_await count(2);
        co_await count(2);
        // Reached when both counts have ended, which makes 2 + 2 + 100 = 104.
        ticks += 100;
    }
    // Hides its own object halfway. The routine still runs up to its next await, so the first tick
    // counts and the second does not.
    Routine hide_and_go_on() {
        object().set_active(false);
        tick();
        co_await NextFrame();
        tick();
    }

    int ticks = 0;
};

class LifeCycle : public EmptyStageTest {
protected:
    // The diary outlives a test, so entries left by the one before are dropped here.
    LifeCycle() { diary.clear(); }
};

TEST_F(LifeCycle, HooksComeInOrder) {
    Object& parent = make([](Object& self) {
        self.add<Diarist>("parent");
        self.add_child("child").add<Diarist>("child");
    });
    EXPECT_THAT(read_diary(), ElementsAre("parent create", "child create", "parent enable", "child enable"));

    // A call due after 0 seconds waits for the next frame, where it follows the steps and comes
    // before the tweens and late steps.
    parent.get<Diarist>()->call_after(0, [] { diary.emplace_back("call"); });
    tween_move(parent, {1, 1}, 0.001f).on_complete([] { diary.emplace_back("tween"); });
    game.frames(1);
    EXPECT_THAT(read_diary(), ElementsAre("parent start", "child start", "parent step", "child step", "call", "tween",
                                          "parent late", "child late"));

    // Showing an object again enables it, but does not create or start it a second time.
    parent.find("child")->set_active(false);
    parent.find("child")->set_active(true);
    game.frames(1);
    EXPECT_THAT(read_diary(),
                ElementsAre("child disable", "child enable", "parent step", "child step", "parent late", "child late"));

    const Handle<Diarist> child = parent.find("child")->get<Diarist>();
    parent.destroy();
    // The handle is empty as soon as destroy() returns, before another frame has run.
    EXPECT_FALSE(child);
    game.frames(1);
    EXPECT_THAT(read_diary(), ElementsAre("parent disable", "child disable", "child destroy", "parent destroy"));
}

TEST_F(LifeCycle, AHiddenObjectIsNeitherCreatedNorFoundUntilShown) {
    Object& window = make([](Object& self) {
        // Hidden before the Diarist is added, so its create hook waits for set_active(true) and
        // then runs at once.
        self.set_active(false);
        self.set_tag("window");
        self.add<Diarist>("window");
    });
    game.frames(2);
    EXPECT_THAT(read_diary(), IsEmpty());
    EXPECT_FALSE(find_tagged<Diarist>("window") || find_first<Diarist>());
    EXPECT_EQ(stage().scene().find("thing(Clone)"), &window);

    window.set_active(true);
    EXPECT_THAT(read_diary(), ElementsAre("window create", "window enable"));
    EXPECT_TRUE(find_tagged<Diarist>("window"));
}

TEST_F(LifeCycle, ASceneChangeSparesOnlyWhatAsksForIt) {
    const Handle<Object> kept = make();
    const Handle<Object> lost = make();
    stage().keep_across_scenes(*kept);
    stage().add_scene("next", [](Object& root) { root.add_child("newcomer"); });
    stage().load_scene("next");
    game.frames(1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(stage().find_named("newcomer"));
}

TEST_F(LifeCycle, RoutinesRunAtOnceAwaitOneAnotherAndFollowGameTime) {
    auto& worker = make().add<Worker>();
    worker.start_routine(worker.count_twice());
    EXPECT_EQ(worker.ticks, 1);
    // Five frames of a sixtieth are 0.083 seconds, short of the 0.1 awaited; the sixth reaches it.
    game.frames(5);
    EXPECT_EQ(worker.ticks, 1);
    game.frames(1);
    EXPECT_EQ(worker.ticks, 2);

    set_time_scale(0);
    game.wait(1);
    EXPECT_EQ(worker.ticks, 2);
    set_time_scale(1);
    game.wait(0.3);
    EXPECT_EQ(worker.ticks, 104);
}

TEST_F(LifeCycle, HidingEndsRoutinesButNotCalls) {
    auto& worker = make().add<Worker>();
    worker.start_routine(worker.count(50));
    worker.start_routine(worker.hide_and_go_on());
    worker.object().set_active(true);
    game.wait(1);
    EXPECT_EQ(worker.ticks, 2);

    worker.object().set_active(false);
    // 0.5 seconds hold 100 calls, which with the 2 ticks before make 102. The interval is shorter
    // than a frame, so one frame makes several calls.
    worker.call_every(0.005f, 0.005f, &Worker::tick);
    game.wait(0.5);
    EXPECT_EQ(worker.ticks, 102);
    worker.cancel_call(&Worker::tick);
    game.wait(0.5);
    EXPECT_EQ(worker.ticks, 102);
}

TEST_F(LifeCycle, NothingOutlivesItsObject) {
    Object& doomed = make();
    auto& worker = doomed.add<Worker>();
    worker.start_routine(worker.count(50));
    worker.call_after(0.3f, [] { diary.emplace_back("call"); });
    tween_move(doomed, {9, 9}, 0.3f).on_complete([] { diary.emplace_back("tween"); });
    // The sequence destroys its own object at 0.1 seconds, so neither its next step nor the call
    // and tween due at 0.3 may run.
    sequence(doomed).wait(0.1f).call([&] { doomed.destroy(); }).call([] { diary.emplace_back("after the end"); });
    game.wait(1);
    EXPECT_THAT(read_diary(), IsEmpty());
}

TEST_F(LifeCycle, APoolHandsOutItsOldestCopyAndGrows) {
    Pool pool;
    pool.fill({"drop", [](Object&) {}}, make(), 1);
    Object& first = pool.take();
    Object& second = pool.take();
    // The second copy goes back first and is therefore the next one taken. Returning it twice adds
    // nothing, and the size stays 2.
    for (Object* copy : {&second, &first, &second}) pool.give_back(*copy);
    EXPECT_EQ(pool.size(), 2u);
    EXPECT_EQ(&pool.take(), &second);
    EXPECT_EQ(second.name, "drop(Clone)");
}

}  // namespace
}  // namespace pier
