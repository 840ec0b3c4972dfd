// Reads a level's route: lines for the driver, and a few that take the bot's judgement.

#include <algorithm>

#include "campaign/bot/player.h"
#include "platform/clock/game_time.h"
#include "platform/content/files.h"
#include "platform/core/strings.h"
#include "platform/scene/world.h"

namespace shabgard::bot {
namespace {

// Seconds, for a condition, for an object's arrival and for the scene to change after the exit.
constexpr float kLongestWait = 60;
/// Units below a lift's top at which he has plainly not ridden it, and how often he boards again.
constexpr float kLeftBehind = 4;
constexpr int kBoardings = 3;
constexpr float kUsualFightRange = 60;

}  // namespace

// Plays one level from its first second to the change of scene. Both exceptions about leaving are
// no std::exception, so they pass the handler for failures: HeroGone ends the route early and goes
// on to the wait below, LevelLeft ends everything well.
void Player::finishLevel(const std::string& name) {
  level_ = name;
  awaited_.clear();
  // An empty object that vanishes with the scene; afterFrames takes its absence as the level being
  // left.
  sceneMark_ = world().add(std::make_unique<Object>("Bot"));
  startedAt_ = gameTime().realNow();
  seconds_ = harm_ = 0;
  shots_ = answer_ = 0;

  // Declared outside the try block because `current` points into it and is still read in the
  // handler. A level without a route is played as a mere walk to the exit.
  const std::string route = readContent(concat("campaign/routes/", name, ".route")).value_or("");
  std::string_view current = "the start";
  try {
    try {
      while (seconds_ < 1) frame();  // for the hero to find his controls
      for (const std::string_view line : split(route, '\n')) followLine(current = line);
      followLine(current = "go Exit");
    } catch (const HeroGone&) {
    }
    for (const float arrived = seconds_; seconds_ < arrived + kLongestWait;) {
      if (!attendToTalk()) frame();
    }
    giveUp("the exit leads nowhere");
  } catch (const LevelLeft&) {
    // Goes to the driver directly, as run would find the mark gone and throw again.
    driver_.execute("release");
  } catch (const std::exception& failure) {
    // Also sent directly, since the checks in afterFrames would fail once more and the message
    // would be lost.
    if (!shotFolder_.empty())
      driver_.execute(concat("shot ", quote(concat(shotFolder_, "/", name, "-end.png"))));
    throw std::runtime_error(concat(name, ", at '", current, "': ", failure.what()));
  }
}

void Player::followLine(std::string_view text) {
  Line line(text);
  if (line.atEnd()) return;
  if (line.accept("go")) {
    goTo(readPlace(line));
  } else if (line.accept("leap")) {
    const Vec2 to = readPlace(line);
    leap({Move::Kind::Jump, line.atEnd() ? 0 : static_cast<float>(line.number("seconds")), 0, to});
  } else if (line.accept("walk")) {
    walkTo({.to = {static_cast<float>(line.number("X")), feet().y}});
  } else if (line.accept("fight")) {
    fight(line.atEnd() ? kUsualFightRange : static_cast<float>(line.number("a range")));
  } else if (line.accept("answer")) {
    answer_ = static_cast<int>(line.number("an answer's number"));
  } else if (line.accept("until")) {
    // The rest of the line is left to the driver, hence the return before finish. "until a b"
    // becomes "expect a b", with the blank kept from the line.
    return waitUntil(trim(text).substr(std::string_view("until").size()));
  } else if (line.accept("await")) {
    const std::string name = line.text("an object");
    awaitRide(name, readPlace(line));
  } else if (line.accept("wait")) {
    for (const double end = seconds_ + line.number("seconds"); seconds_ < end;) frame();
  } else {
    return run(std::string(text));
  }
  line.finish();
  // Walking and leaping can end with the stick still pushed, and he would run on during the next
  // line.
  if (findByTag("joystick")) run("stick 0 0");
}

Vec2 Player::readPlace(Line& line) const {
  const std::string& first = line.text("X Y or an object");
  // A first word that reads as a number is an X and needs a Y after it; anything else is looked up
  // as an object's name.
  if (const auto x = parseFloat(first)) return {*x, static_cast<float>(line.number("Y"))};
  if (const Object* object = findByName(first)) return object->position();
  giveUp("nothing is named " + first);
}

void Player::waitUntil(std::string_view expectation) {
  for (const float end = seconds_ + kLongestWait;;) {
    try {
      return driver_.execute(concat("expect", expectation));
    } catch (const ScriptFailure&) {
      // Passes on the driver's last failure, which says what was still unmet.
      if (seconds_ > end) throw;
    }
    if (!attendToTalk() && !strikeNearby()) frame();
  }
}

// A lift rests below for a moment only. When it reaches the top without him (a fight held him up), he waits
// for it below again and boards it once more.
void Player::awaitRide(const std::string& name, Vec2 place) {
  const auto below = awaited_.find(name);
  for (int tries = 0;; ++tries) {
    waitForPlace(name, place);
    // Needs an earlier await of the same object. Awaited at height 10 and now at 30, it counts as
    // rising, and he has ridden it if his feet are above 26. Otherwise he boards again, up to
    // three times, and then the route goes on regardless.
    const bool rising = below != awaited_.end() && place.y > below->second.y + kLeftBehind;
    if (!rising || feet().y > place.y - kLeftBehind || tries == kBoardings) break;
    waitForPlace(name, below->second);
    walkTo({.to = {below->second.x, feet().y}});
  }
  // The place just reached is where the next await of this object starts from.
  awaited_[name] = place;
}

void Player::waitForPlace(const std::string& name, Vec2 place) {
  const auto isThere = [&](const Object* object) { return distance(object->position(), place) < 2; };
  // Searches the whole tree instead of taking the first match by name, since several objects may
  // share it and any one at the place will do. An inactive object hides its children too.
  const auto anyThere = [&](auto& self, const Object& object) -> bool {
    if (!object.active()) return false;
    if (object.name() == name && isThere(&object)) return true;
    return std::ranges::any_of(object.children(), [&](const auto& child) { return self(self, *child); });
  };
  for (const float end = seconds_ + kLongestWait; seconds_ < end; frame()) {
    if (std::ranges::any_of(world().tops(), [&](const auto& top) { return anyThere(anyThere, *top); }))
      return;
  }
  giveUp(name + " never came");
}

}  // namespace shabgard::bot
