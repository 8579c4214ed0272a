/*
 * Carries out the playtest's commands, one line at a time. run_command() cuts off the comment,
 * looks the first word up in kCommands and hands the rest to the handler in a Call, from which the
 * handler takes its arguments in order and to which it prints. Failure travels as
 * std::runtime_error from any depth. A command succeeds only if its handler returns, no argument
 * is left over and no defect has been recorded.
 */
#include "playtest/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "core/save_table.h"
#include "engine/defects.h"
#include "engine/graphics/graphic.h"
#include "engine/input.h"
#include "engine/stage.h"
#include "engine/unicode.h"
#include "playtest/monkey/invariants.h"
#include "playtest/saves.h"
#include "playtest/sight.h"
#include "playtest/translation.h"
#include "ui/story/dialogue_window.h"

namespace pier {
namespace {

// One command being run: takes its arguments off the line, and gathers its output.
struct Call {
    Playtest& game;
    // What has not been taken yet, with no blanks in front: strip_comment() trims it at first and
    // word() after each argument. A leading blank would make word() return an empty argument.
    std::string line;
    std::string output;

    std::string word() {
        if (line.empty()) throw std::runtime_error("an argument is missing");
        // For the last word the search gives npos, which the minimum turns into the length, so
        // that the second substr() below starts at the end and yields an empty line instead of
        // throwing.
        const std::size_t end = std::min(line.find_first_of(" \t"), line.size());
        const std::string first = line.substr(0, end);
        line = trimmed(line.substr(end));
        return first;
    }
    // May be empty, as for a key that is given or expected to have an empty value. Emptying the
    // line is what lets the command pass the check for surplus arguments.
    std::string rest() { return std::exchange(line, {}); }
    // Like rest(), but required: on an empty line word() is called only for its error.
    std::string text() { return line.empty() ? word() : rest(); }

    double number() {
        const std::string digits = word();
        double value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // Parsing stops at the first character that does not fit, so "12px" ends at the p and is
        // refused. The comparison is negated to refuse NaN too, which from_chars accepts and which
        // compares false with everything.
        if (error != std::errc{} || *end != '\0' || !(std::abs(value) <= 1e9)) fail(digits + " is no usable number");
        return value;
    }
    double seconds() {
        const double value = number();
        if (value < 0) fail("time does not run backwards");
        return value;
    }
    // Commands count from the top left.
    Vec2 point() { return {static_cast<float>(number()), kScreenSize.y - static_cast<float>(number())}; }

    void print(const std::string& text) { output += text + '\n'; }
    [[noreturn]] static void fail(const std::string& reason) { throw std::runtime_error(reason); }
};

std::string live_value(Call& call, const std::string& key) {
    call.game.engine();
    const auto value = live_saved_value(key);
    if (!value) Call::fail("there is no save key " + key);
    return *value;
}

std::vector<Sighting> texts_on_screen(Call& call) {
    call.game.engine();
    return visible_texts();
}

bool is_seen(Call& call, const std::string& text) {
    return std::ranges::any_of(texts_on_screen(call),
                               [&](const Sighting& seen) { return seen.content.find(text) != std::string::npos; });
}

void given(Call& call) {
    const std::string key = call.word();
    call.game.given(key, call.rest());
}

void drag(Call& call) {
    // Taken in a statement of its own, because C++ leaves open in which order the arguments of a
    // call are evaluated, and the start must come off the line before the end.
    const Vec2 from = call.point();
    call.game.drag(from, call.point());
}

void wheel(Call& call) {
    call.game.engine();
    const Vec2 point = call.point();
    input.feed_wheel(point, static_cast<float>(call.number()));
    call.game.frames(2);
}

// About the middle of the screen, or about a point.
void pinch(Call& call) {
    // The distance has to be taken first; only then does an empty line mean that no point was
    // given.
    const auto pixels = static_cast<float>(call.number());
    call.game.pinch(pixels, call.line.empty() ? kScreenSize / 2.0f : call.point());
}

void talk(Call& call) {
    call.game.engine();
    const auto open = find_all<pop_convers>();
    if (open.empty()) Call::fail("no dialogue is open");
    // Of the two windows, the one built later lies in front.
    const Handle<pop_convers> window = open.back();
    // A press may end the dialogue, so the handle is tested anew before each look at the window.
    // The loop stops at a choice or at the pearl, which the script has to answer itself.
    while (window && window->is_running() && !window->waits_for_choice() && !window->waits_for_pearl()) {
        call.game.press("OnClick");
    }
}

// Prints kind, left, top, width, height and content. The engine's y grows upwards, so the top edge
// is the screen's height less max.y, which matches what point() reads. The content comes last
// because it may hold blanks.
void screen(Call& call) {
    const auto list = [&](const char* kind, const std::vector<Sighting>& sightings) {
        for (const auto& [area, content] : sightings) {
            call.print(fmt::format("{} {} {} {} {} {}", kind, std::lround(area.min.x),
                                   std::lround(kScreenSize.y - area.max.y), std::lround(area.size().x),
                                   std::lround(area.size().y), content));
        }
    };
    list("text", texts_on_screen(call));
    list("button", pressable_things());
}

void see(Call& call) {
    if (const std::string text = call.text(); !is_seen(call, text)) Call::fail("no visible text contains " + text);
}

void unseen(Call& call) {
    if (const std::string text = call.text(); is_seen(call, text)) Call::fail("a visible text contains " + text);
}

void expect(Call& call) {
    const std::string key = call.word();
    const std::string wanted = call.rest();
    // Compared as text, so 5 and 5.0 differ.
    if (const std::string value = live_value(call, key); value != wanted) {
        Call::fail(fmt::format("{} is {}, not {}", key, value, wanted));
    }
}

void sounds(Call& call) {
    for (const auto& played : call.game.audio.take_played()) call.print(played.clip);
}

void hear(Call& call) {
    const std::string name = call.word();
    const auto played = call.game.audio.take_played();
    if (std::ranges::count(played, name, &RecordingAudio::Played::clip) == 0) Call::fail(name + " was not played");
}

void links(Call& call) {
    // The list is emptied as it is read, so a second call prints only the links opened since.
    for (const std::string& link : std::exchange(call.game.desktop.links, {})) call.print(link);
}

void network(Call& call) {
    using enum SimulatedNetwork::State;
    const std::string state = call.word();
    // With other words refused here, the last branch below can only mean offline.
    if (state != "online" && state != "dateless" && state != "offline") Call::fail("say online, dateless or offline");
    call.game.network.state = state == "online" ? Online : state == "dateless" ? NoDate : Offline;
}

void fps(Call& call) {
    const double rate = call.number();
    // Keeps zero away from the division; the frames last from a third of a second down to a
    // millisecond.
    if (rate < 3 || rate > 1000) Call::fail("the rate must lie between 3 and 1000");
    call.game.frame_seconds = 1 / static_cast<float>(rate);
}

void translated(Call& call) {
    call.game.engine();
    if (const auto texts = untranslated_texts(); !texts.empty()) Call::fail("left in Korean: " + texts.front());
}

void view(Call& call) {
    const std::string name = call.word();
    // The picture is taken and saved before the check of the texts, so a screen that fails the
    // check still leaves its picture behind.
    Bitmap picture = call.game.picture();
    if (call.game.picture_dir) picture.save_png(*call.game.picture_dir / (name + ".png"));
    translated(call);
}

// For the screens that no button opens.
void set_shown(Call& call, bool shown) {
    call.game.engine();
    const std::string name = call.word();
    Object* screen = find_first<ScreenCanvas>()->object().find(name);
    if (!screen) Call::fail("there is no screen " + name);
    screen->set_active(shown);
    call.game.frames(1);
}

void await(Call& call) {
    constexpr double kStep = 0.25, kPatience = 1200;
    const std::string target = call.text();
    call.game.engine();
    // Looks every quarter of a second of play, for 1200 seconds at most. The whole content has to
    // match, unlike in see, and the target is not pressed.
    for (double waited = 0; std::ranges::count(pressable_things(), target, &Sighting::content) == 0; waited += kStep) {
        if (waited > kPatience) Call::fail(target + " did not come");
        call.game.wait(kStep);
        call.game.engine();
    }
}

// A handler is a plain function pointer, so a lambda in the table below may not capture anything;
// all that it needs comes through the Call.
struct Command {
    std::string_view name;
    void (*run)(Call&);
};

constexpr Command kCommands[] = {
    {"given", given},
    {"given-stage", [](Call& call) { given_stage(call.game, call.word()); }},
    {"launch", [](Call& call) { call.game.launch(); }},
    {"quit", [](Call& call) { call.game.quit(); }},
    {"kill", [](Call& call) { call.game.kill(); }},
    {"wait", [](Call& call) { call.game.wait(call.seconds()); }},
    {"await", await},
    {"tap", [](Call& call) { call.game.tap(call.point()); }},
    {"drag", drag},
    {"pinch", pinch},
    {"wheel", wheel},
    {"back", [](Call& call) { call.game.back(); }},
    {"type", [](Call& call) { call.game.type(call.text()); }},
    {"press", [](Call& call) { call.game.press(call.text()); }},
    {"talk", talk},
    {"away", [](Call& call) { call.game.away(call.seconds()); }},
    {"network", network},
    {"fps", fps},
    {"get", [](Call& call) { call.print(live_value(call, call.word())); }},
    {"screen", screen},
    {"see", see},
    {"unseen", unseen},
    {"translated", translated},
    {"expect", expect},
    {"audit", [](Call&) { audit(); }},
    {"settle", [](Call& call) { settle(call.game); }},
    {"sounds", sounds},
    {"hear", hear},
    {"links", links},
    {"reveal", [](Call& call) { set_shown(call, true); }},
    {"conceal", [](Call& call) { set_shown(call, false); }},
    {"view", view},
    {"shot", [](Call& call) { call.game.picture().save_png(call.text()); }},
};

}  // namespace

// A sign at the very start has no blank before it and is tested separately. Elsewhere a blank and
// a sign begin a comment even within an argument: "type a #1" types only "a". Without a comment
// both searches give npos, and the whole line is kept.
std::string strip_comment(const std::string& line) {
    // Within a word the sign is text, as in a colour.
    return line.starts_with('#') ? "" : trimmed(line.substr(0, std::min(line.find(" #"), line.find("\t#"))));
}

std::string run_command(Playtest& game, const std::string& line) {
    Call call{game, strip_comment(line)};
    if (call.line.empty()) return {};
    const std::string name = call.word();
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) Call::fail("there is no command " + name);
    command->run(call);
    // Found out only after the command has run, so its effects on the game remain.
    if (!call.line.empty()) Call::fail("too many arguments: " + call.line);

    // The result is dropped. The call stands ahead of take_defects(), so that a defect recorded
    // while the texts are gathered counts against this command.
    if (game.is_running()) visible_texts();
    std::string defects;
    for (const std::string& defect : take_defects()) defects += (defects.empty() ? "" : "; ") + defect;
    // Keeps the message on one line, as the caller prints one line for each error.
    std::ranges::replace(defects, '\n', ' ');
    if (!defects.empty()) Call::fail(defects);
    return call.output;
}

}  // namespace pier
