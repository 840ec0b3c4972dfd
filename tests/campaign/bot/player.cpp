/*
 * Moves the hero through a level with stick and tap commands to the driver, deciding from the
 * scene what to do next. goTo plans a way with findWay, performs its moves in turn and plans again
 * when one fails; walking and leaping both steer through steerTo. Time is accounted for in frame
 * and run, which end in afterFrames: there the clock is updated, health is restored, and death or
 * the end of the level becomes an exception. A waiting loop must therefore keep reaching one of
 * these two.
 */
#include "campaign/bot/player.h"

#include "hero/controller/hero_controller.h"
#include "hero/controller/mover.h"
#include "keys/tags.h"
#include "platform/clock/game_time.h"
#include "platform/core/strings.h"
#include "platform/physics/body.h"
#include "platform/ui/touch/touches.h"
#include "world/enemies/enemy.h"

namespace shabgard::bot {
namespace {

constexpr float kLongestLevel = 900;
constexpr float kPatience = 40;  ///< Seconds without getting any further.
constexpr float kSecondsPerShot = 6;
constexpr float kSpareHealth = 1000;
constexpr float kSpeedPerRunValue = 0.096f;
constexpr float kSlowestRun = 10;  ///< Taken while he is held still.
constexpr float kArrived = 3.5f;
constexpr Vec2 kSwordReach{7, 5};

/// The nearest living enemy within `reach` of `feet`, either way.
Enemy* enemyNear(Vec2 feet, Vec2 reach) {
  Enemy* nearest = nullptr;
  forEach<Enemy>([&](Enemy& enemy) {
    const Vec2 at = enemy.object().position();
    // Doubled because the reach counts to either side: the sword's 7 and 5 make a box of 14 by 10.
    if (!enemy.alive() || !Bounds::around(feet, reach * 2).contains(at)) return;
    if (!nearest || distance(feet, at) < distance(feet, nearest->object().position())) nearest = &enemy;
  });
  return nearest;
}

/// A living enemy whose head the hero stands on: no ground lies under him there, and the enemy is too far
/// below for the sword.
bool onAnEnemy(Vec2 feet) {
  const Bounds under{{feet.x - 3, feet.y - 16}, {feet.x + 3, feet.y - 2}};
  bool found = false;
  forEach<Enemy>(
      [&](Enemy& enemy) { found = found || (enemy.alive() && under.contains(enemy.object().position())); });
  return found;
}

}  // namespace

// Throws instead of returning null, so a look at a hero who is gone ends the route, and
// finishLevel waits for the scene to change.
Walker& Player::hero() const {
  if (auto* walker = find<Walker>()) return *walker;
  throw HeroGone();
}

Vec2 Player::feet() const { return hero().object().position(); }

// A run value of 200 gives 19.2; values below about 104 are raised to the floor of 10.
float Player::runSpeed() const { return std::max(hero().runspeed * kSpeedPerRunValue, kSlowestRun); }

bool Player::grounded() const {
  const float rising = hero().rb->velocity().y;
  const bool supported = hero().shadow->activeSelf();
  // The mover's own flag lets him count as standing while something carries him up or down, but
  // not when he rises at 8 or faster.
  return supported && (std::abs(rising) < 0.01f || (hero().controller.get()->m_Grounded && rising < 8));
}

void Player::giveUp(std::string_view why) const {
  // A dead hero is found by another tag. With neither in the scene the place reads 0 0.
  const Object* body = findByTag("Player") ? findByTag("Player") : findByTag(tags::kDeadHero);
  const Vec2 at = body ? body->position() : Vec2{};
  throw std::runtime_error(
      concat(why, " (at ", std::round(at.x), " ", std::round(at.y), ", after ", std::round(seconds_), " s)"));
}

void Player::frame() {
  driver_.frames(1);
  afterFrames();
}

void Player::run(const std::string& command) {
  driver_.execute(command);
  afterFrames();
}

void Player::afterFrames() {
  seconds_ = static_cast<float>(gameTime().realNow() - startedAt_);
  // Comes before the other checks, because once the scene has gone they would judge the level by
  // what replaced it.
  if (!sceneMark_) throw LevelLeft();
  if (findByTag(tags::kDeadHero)) giveUp("he died");
  if (seconds_ > kLongestLevel) giveUp("the level does not end");

  if (auto* fighter = find<playermovement>()) {
    // Harm is what is missing from 1000: a health of 970 adds 30. At 500 or less it is not
    // counted, so an ordinary starting health is no harm.
    if (fighter->health > kSpareHealth / 2) harm_ += std::max(0.f, kSpareHealth - fighter->health);
    fighter->health = kSpareHealth;
  }
  // Due after 1, 7, 13 seconds and so on. Numbers from 100 keep the file names in order when
  // sorted.
  if (!shotFolder_.empty() && seconds_ > shots_ * kSecondsPerShot + 1) {
    driver_.execute(concat("shot ", quote(concat(shotFolder_, "/", level_, "-", 100 + shots_++, ".png"))));
  }
}

bool Player::tapIfShown(std::string_view name) {
  const Object* control = findByName(name);
  if (!control || !touches().reaches(*control)) return false;
  run(concat("tap ", quote(control->path())));
  return true;
}

// Taps one control at most. If the answer set by the route is not on offer, answer 0 and then
// answer 1 are tried.
bool Player::attendToTalk() {
  return tapIfShown(concat("TalkAnswer", answer_)) || tapIfShown("TalkAnswer0") ||
         tapIfShown("TalkAnswer1") || tapIfShown("TalkNext");
}

void Player::goTo(Vec2 goal) {
  float nearest = distance(feet(), goal);
  for (float progressAt = seconds_; distance(feet(), goal) > kArrived; frame()) {
    if (attendToTalk() || strikeNearby()) {
      // Talking and fighting are not being stuck, so the patience starts afresh. The loop's
      // frame() still runs after the continue.
      progressAt = seconds_;
      continue;
    }
    const float speed = runSpeed();
    const std::vector<Move> way = findWay(feet(), goal, speed);
    if (way.empty()) {  // in the air, on an enemy's head, or waiting for a door or a lift
      run(grounded() && onAnEnemy(feet()) ? concat("stick ", goal.x < feet().x ? -1 : 1, " 0") : "stick 0 0");
      for (const float end = seconds_ + 0.25f; seconds_ < end;) frame();
    }
    for (const Move& move : way) {
      if (!perform(move)) break;
      // Only a gain of more than one unit counts, so that swaying to and fro does not renew his
      // patience.
      if (distance(feet(), goal) < nearest - 1) {
        nearest = distance(feet(), goal);
        progressAt = seconds_;
      }
      if (move.carrier) break;  // it may have moved on
    }
    if (seconds_ > progressAt + kPatience) giveUp("he finds no way on");
  }
  // The loop is content within 3.5 units; this brings him to within 0.7 sideways.
  walkTo({.to = goal});
}

/// False when he did not get there, and must think again.
bool Player::perform(const Move& move) {
  if (move.kind == Move::Kind::Walk) return walkTo(move);
  // What carries the target has moved more than a unit since the plan was made, so the leap would
  // miss.
  if (move.carrier && distance(move.target(), move.to) > 1) return false;
  leap(move);
  return distance(feet(), move.target()) < Ground::kCell;
}

bool Player::walkTo(const Move& move) {
  // A walk of 20 units may take 5.5 seconds.
  const float patience = 1.5f + std::abs(move.target().x - feet().x) / 5;
  for (const float end = seconds_ + patience; std::abs(move.target().x - feet().x) > 0.7f; frame()) {
    if (attendToTalk() || strikeNearby()) return false;
    if (seconds_ > end) {
      if (!tapIfShown("SwordSlot") || !tapIfShown("Slash")) frame();  // at whatever is in the way
      return false;
    }
    steerTo(move.target().x);
  }
  // The right X at the wrong height, as after a fall, is not an arrival.
  return std::abs(move.target().y - feet().y) < Ground::kCell;
}

void Player::leap(const Move& move) {
  if (move.kind == Move::Kind::Jump) {
    const float edge = feet().x;
    // Keeps him at the edge until he has ground below him and the button can be touched. After 3
    // seconds he returns without jumping, and perform judges by where he is.
    for (const float end = seconds_ + 3;
         !hero().shadow->activeSelf() || !findByName("Jump") || !touches().reaches(*findByName("Jump"));
         frame()) {
      steerTo(edge);
      if (seconds_ > end) return;
    }
    steerTo(move.steerFrom > 0 ? edge : move.target().x);
  }
  const float start = seconds_, height = feet().y;
  if (move.kind == Move::Kind::Jump) tapIfShown("Jump");
  bool secondJumpDue = move.doubleJumpAt > 0;
  for (float time = 0; time < 6; time = seconds_ - start) {
    // Before he has left the ground, standing there would pass for a landing. A jump counts as
    // begun after 0.3 seconds, a drop once he is a unit lower or after 1.5 seconds.
    const bool left = move.kind == Move::Kind::Jump ? time > 0.3f : feet().y < height - 1 || time > 1.5f;
    if (left && !secondJumpDue && grounded()) return;
    if (time >= move.steerFrom) steerTo(move.target().x);
    if (secondJumpDue && time >= move.doubleJumpAt) {
      secondJumpDue = false;
      if (const Object* button = findByTag("jumpdouble"))
        run(concat("tap ", quote(button->path() + "/Face")));
    }
    frame();
  }
}

void Player::steerTo(float x) {
  const float ahead = x - feet().x;
  // The faster he runs, the earlier he lets go of the stick: at speed 20 from 0.65 units away.
  const bool there = std::abs(ahead) < 0.25f + std::abs(hero().rb->velocity().x) * 0.02f;
  run(there ? "stick 0 0" : ahead > 0 ? "stick 1 0" : "stick -1 0");
}

bool Player::strikeNearby() {
  const Enemy* enemy =
      find<playermovement>() && findByName("Slash") ? enemyNear(feet(), kSwordReach) : nullptr;
  if (!enemy || find<playermovement>()->runmission) return false;
  const float side = enemy->object().position().x > feet().x ? 1 : -1;
  run(hero().facing() == side ? "stick 0 0" : concat("stick ", side, " 0"));
  if (find<playermovement>()->gunnow != "s") tapIfShown("SwordSlot");
  // Some time must pass even if the button cannot be tapped, since fight goes round again without
  // a frame of its own.
  if (!tapIfShown("Slash")) frame();
  return true;
}

void Player::fight(float range) {
  // Enemies are sought around the place where the fight began, so he is not drawn further and
  // further away.
  const Vec2 post = feet();
  float struckAt = seconds_;
  while (const Enemy* enemy = enemyNear(post, {range, range})) {
    const Vec2 at = enemy->object().position();
    if (attendToTalk() || strikeNearby()) {
      struckAt = seconds_;
      continue;
    }
    const std::vector<Move> way = findWay(feet(), at, runSpeed());
    if (way.empty()) run(grounded() && onAnEnemy(feet()) ? "stick 1 0" : "stick 0 0");  // off its head
    // Four moves at most before the next plan, because the enemy may move meanwhile.
    for (std::size_t i = 0; i < way.size() && i < 4 && perform(way[i]);) ++i;
    frame();
    if (seconds_ > struckAt + kPatience)
      giveUp(concat("he cannot get at the enemy at ", std::round(at.x), " ", std::round(at.y)));
  }
}

}  // namespace shabgard::bot
