/*
 * Pins down in which frame a routine's steps happen, and what stops it. The fixture's small
 * routines write to `events` or `steps` as they go, so the order of entries shows when each part
 * ran. Tests start them by name on `owner` and step the world with `run`. A routine runs up to its
 * first wait inside `start`, so some entries are there before a frame has passed.
 */
#include "support/bare_world.h"

namespace tests {
namespace {

using testing::ElementsAre;

class Routines : public BareWorld {
 protected:
  Routine count(std::string name) {
    for (int i = 0;; ++i) {
      events.push_back(name + std::to_string(i));
      co_await nextFrame();
    }
  }

  Routine doThenGoOn(std::function<void()> deed) {
    co_await nextFrame();
    deed();
    events.push_back("after the deed");
    co_await nextFrame();
    events.push_back("a frame later");
  }

  Routine animateThenSay(float rate) {
    co_await animate(rate, [this](float step) { steps.push_back(step); });
    events.push_back("done");
  }

  Routine waitAround(float duration) {
    co_await seconds(duration);
    co_await animateThenSay(1 / kFrame);
    events.push_back("outer");
  }

  Routine catchFrom(std::function<void()> deed) {
    try {
      co_await doThenGoOn(deed);
    } catch (const std::runtime_error&) {
      events.push_back("caught");
    }
  }

  Component& owner = top.addChild("owner").add<Component>();
  std::vector<float> steps;
};

// The deed starts `count` in the middle of a frame: "a0" comes at once, but "a1" has to wait for
// the next frame.
TEST_F(Routines, RunAtOnceAndThenOnceAFrameButNotInTheFrameTheyBegan) {
  owner.start("starter", doThenGoOn([this] { owner.start("count", count("a")); }));
  run();
  EXPECT_THAT(events, ElementsAre("a0", "after the deed"));
  run();
  EXPECT_THAT(events, ElementsAre("a0", "after the deed", "a frame later", "a1"));
}

TEST_F(Routines, StoppingANameStopsAllOfThatNameAndNoOthers) {
  owner.start("twins", count("a"));
  owner.start("twins", count("b"));
  owner.start("other", count("c"));
  top.addChild("stranger").add<Component>().start("twins", count("d"));
  events.clear();
  owner.stop("twins");
  run();
  EXPECT_THAT(events, ElementsAre("c1", "d1"));
}

TEST_F(Routines, EndWithTheirOwnerAndDoNotStartOnOneThatIsOff) {
  owner.start("count", count("a"));
  owner.object().setActive(false);
  owner.start("count", count("b"));
  owner.object().setActive(true);
  run();
  EXPECT_THAT(events, ElementsAre("a0"));
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
  // Destroying the owner has to come last, since the deed before it still needs the owner.
  const std::function<void()> deeds[]{[this] { owner.stop("self"); }, [this] { owner.object().destroy(); }};
  for (const auto& deed : deeds) {
    events.clear();
    owner.start("self", doThenGoOn(deed));
    run(3);
    EXPECT_THAT(events, ElementsAre("after the deed"));
  }
}

// Each frame adds 0.375, so the third step would be 1.125 and is held to 1. The first is taken
// inside `start`, which is why two frames give three steps.
TEST_F(Routines, AnimateShowsItsFirstStepAtOnceAndGoesOnTheFrameAfterTheLast) {
  run();
  owner.start("move", animateThenSay(0.375f / kFrame));
  run(2);
  EXPECT_THAT(steps, ElementsAre(0.375f, 0.75f, 1));
  EXPECT_TRUE(events.empty());
  run();
  EXPECT_THAT(events, ElementsAre("done"));
}

// The tenth frame ends the wait and already shows the only step; the next ends the inner and the
// outer routine together.
TEST_F(Routines, AnAwaitedRoutineCostsNoFrameOfItsOwn) {
  owner.start("outer", waitAround(10 * kFrame));
  run(10);
  EXPECT_THAT(steps, ElementsAre(1));
  run();
  EXPECT_THAT(events, ElementsAre("done", "outer"));
}

TEST_F(Routines, AnErrorReachesTheAwaitingRoutineOrElseTheFrame) {
  const auto fail = [] { throw std::runtime_error("no"); };
  owner.start("careful", catchFrom(fail));
  run();
  EXPECT_THAT(events, ElementsAre("caught"));
  owner.start("careless", doThenGoOn(fail));
  EXPECT_THROW(run(), std::runtime_error);
}

}  // namespace
}  // namespace tests
