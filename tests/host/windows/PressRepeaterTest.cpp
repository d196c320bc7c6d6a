// Press and repeat at virtual time: the times of the steps for a press, the passes of the
// mouse loop (with the pointer on or off the pressed part) and the release.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/PressRepeater.h"

using namespace quorvel::host;

namespace {

using Times = std::vector<std::int64_t>;

// What happens after the press: a pass of the loop at a time with the pointer on the part
// or off it, or the release of the button.
struct Turn {
    enum Kind { On, Off, Release } kind;
    std::int64_t at;
};

struct RepeatCase {
    std::string name;
    bool onAtPress;
    std::vector<Turn> turns;
    Times steps;
};

// The pointer held still on the part: the loop passes on every 50 ms tick.
std::vector<Turn> ticksOn(std::int64_t from, std::int64_t to) {
    std::vector<Turn> turns;
    for (std::int64_t t = from; t <= to; t += 50) turns.push_back({Turn::On, t});
    return turns;
}

Times stepsOf(const RepeatCase& c) {
    Times steps;
    std::int64_t now = 0;
    bool onPart = c.onAtPress;
    PressRepeater repeater([&] { return onPart; }, [&] { steps.push_back(now); });
    repeater.press(0);
    for (const Turn& turn : c.turns) {
        now = turn.at;
        if (turn.kind == Turn::Release) {
            repeater.release();
            continue;
        }
        onPart = turn.kind == Turn::On;
        repeater.pass(now);
    }
    return steps;
}

TEST(PressRepeater, StepsAtTheRightTimes) {
    const RepeatCase cases[] = {
        {"held still: at the press, then every tick after 300 ms", true, ticksOn(50, 500),
         {0, 350, 400, 450, 500}},
        {"a pass at 300 ms exactly is not yet late enough", true,
         {{Turn::On, 300}, {Turn::On, 301}}, {0, 301}},
        {"passes on moves before the delay step nothing", true,
         {{Turn::On, 10}, {Turn::On, 120}, {Turn::On, 299}}, {0}},
        {"off the part pauses, back on resumes", true,
         {{Turn::On, 350}, {Turn::Off, 400}, {Turn::Off, 450}, {Turn::On, 500}},
         {0, 350, 500}},
        {"a press off the part steps when the pointer comes on", false,
         {{Turn::Off, 50}, {Turn::On, 100}, {Turn::On, 150}, {Turn::On, 350}}, {100, 350}},
        {"the release stops the steps", true,
         {{Turn::On, 350}, {Turn::Release, 360}, {Turn::On, 400}, {Turn::On, 450}},
         {0, 350}},
        {"a press held off the part never steps", false,
         {{Turn::Off, 50}, {Turn::Off, 400}, {Turn::Release, 410}}, {}},
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stepsOf(c), c.steps);
    }
}

TEST(PressRepeater, AStepThatThrowsCountsAsNotMade) {
    int calls = 0;
    PressRepeater repeater([] { return true; }, [&] {
        if (++calls == 1) throw std::runtime_error("handler failed");
    });
    EXPECT_THROW(repeater.press(0), std::runtime_error);
    EXPECT_FALSE(repeater.started());
    repeater.pass(50);   // still the first step: made at once, not after the delay
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(repeater.started());
}

TEST(PressRepeater, ANewPressStartsAfresh) {
    Times steps;
    std::int64_t now = 0;
    PressRepeater repeater([] { return true; }, [&] { steps.push_back(now); });
    repeater.press(now = 0);
    repeater.pass(now = 400);
    repeater.release();
    repeater.press(now = 1000);
    repeater.pass(now = 1200);
    repeater.pass(now = 1301);
    EXPECT_EQ(steps, (Times{0, 400, 1000, 1301}));
}

TEST(PressRepeater, PassesBeforeAPressDoNothing) {
    int calls = 0;
    PressRepeater repeater([] { return true; }, [&] { ++calls; });
    repeater.pass(500);
    EXPECT_EQ(calls, 0);
}

TEST(PressRepeater, NeedsBothCallbacks) {
    EXPECT_THROW(PressRepeater(nullptr, [] {}), HostError);
    EXPECT_THROW(PressRepeater([] { return true; }, nullptr), HostError);
}

}  // namespace
