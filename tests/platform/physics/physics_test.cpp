/*
 * Checks bodies, contacts, queries and path finding in small scenes placed from YAML. A test moves
 * things through velocities or positions, lets frames or a wait go by, and then reads positions or
 * the contacts that a Feeler noted. Physics runs in steps of 0.02 s while frames last 1/60 s, and
 * many of the expected numbers follow from those two. Queries and paths are asked directly and
 * answer with shapes, a hit or a list of points.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/body.h"
#include "platform/physics/path_finding.h"
#include "platform/physics/queries.h"
#include "platform/scene/layers.h"
#include "platform/scene/registration.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

using Names = std::vector<std::string>;

/// Notes the contacts of its object.
class Feeler : public Component {
 public:
  bool fragile = false;
  Names begun, ended;
  int stays = 0;

  void triggerBegin(Shape& other) override {
    begun.push_back(other.object().name());
    // The object is still used below, so this relies on destroy taking effect later and not at
    // once.
    if (fragile) object().destroy();
    lastBegun = begun;
    lastPlace = object().position();
  }
  void triggerStay(Shape&) override { ++stays; }
  void triggerEnd(Shape& other) override { ended.push_back(other.object().name()); }
  void collisionBegin(Shape& other) override { triggerBegin(other); }
  void collisionStay(Shape& other) override { triggerStay(other); }
  void collisionEnd(Shape& other) override { triggerEnd(other); }

  static inline Names lastBegun;  ///< For feelers that do not outlive their contact.
  static inline Vec2 lastPlace;

  EXPOSE(fragile)
};

class PhysicsTest : public EmptySceneTest {
 protected:
  // The static makes the registration happen once, although this constructor runs for each test.
  PhysicsTest() { [[maybe_unused]] static const auto& type = componentTypes().add<Feeler>("Feeler"); }

  Object& terrain(const std::string& rows) {
    // The rows reach this point with a backslash and an n between them, which YAML turns into a
    // line break inside double quotes. In the map, @ marks the origin.
    return place("{name: Ground, layer: ground, Terrain: {cell: 4, map: \"" + rows + "\"}}");
  }
  /// A frictionless figure of two shapes, with its feet at `at`.
  Object& walker(const std::string& at) {
    // The boxes reach from 0 to 4 and from 4 to 8 above the feet.
    return place("{name: Walker, layer: PLAYER, at: " + at + R"(, Feeler: {},
        Body: {gravityScale: 3, freezeRotation: true},
        Box: [{size: [2, 4], offset: [0, 2], friction: 0}, {size: [2, 4], offset: [0, 6], friction: 0}]})");
  }
  static Names names(const std::vector<Shape*>& shapes) {
    Names result;
    for (const Shape* shape : shapes) result.push_back(shape->object().name());
    return result;
  }
  const LayerMask kAll = LayerMask::everything();
};

TEST_F(PhysicsTest, AForceActsForOneStepAndSurvivesAWriteOfTheVelocity) {
  Body& body = *place("Body: {mass: 4, gravityScale: 0}").get<Body>();
  body.addForce({3000, 0});
  body.setVelocity({1, 0});
  play("wait 0.5");
  // A force of 3000 on a mass of 4 for one step of 0.02 s adds 15 to the velocity of 1. Had it
  // acted for longer, or been lost when the velocity was set, the result would not be 16.
  EXPECT_NEAR(body.velocity().x, 16, 0.001);
}

TEST_F(PhysicsTest, MotionIsSmoothBetweenStepsAndFastBodiesAreNotCapped) {
  Object& object = place("Body: {gravityScale: 0}");
  object.get<Body>()->setVelocity({300, 0});
  frames(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = object.position().x;
    frames(1);
    // At 300 a second a frame covers 5 units but a step covers 6. Without smoothing, a frame would
    // show a move of 6 or of none.
    EXPECT_NEAR(object.position().x - before, 5, 0.01);
  }
}

TEST_F(PhysicsTest, FrozenAxesHoldAndAPlacedBodyGoesOnFromThere) {
  Object& object = place("Body: {freezeY: true}");
  object.get<Body>()->setVelocity({10, 10});
  play("wait 0.3");
  // The velocity of 10 along x outlasts the move, so one second later the body is at 110. The
  // frozen axis holds the new height, not the old one.
  object.setPosition({100, 7});
  play("wait 1");
  EXPECT_NEAR(object.position().x, 110, 0.3);
  EXPECT_EQ(object.position().y, 7);
}

TEST_F(PhysicsTest, ABoxSlidesOverTerrainWithoutTrippingAndClimbsASlope) {
  terrain(R"(.@............../########\n#########################)");
  Object& hero = walker("[0, 0.1]");
  for (int frame = 0; frame < 200; ++frame) {
    // Only x is driven. Keeping y leaves gravity and the push of the slope to act.
    hero.get<Body>()->setVelocity({15, hero.get<Body>()->velocity().y});
    frames(1);
    ASSERT_LT(hero.position().y, 0.2);
  }
  // 200 frames at 15 a second make 50 units, all on the flat. The next 120 frames add 30 and lead
  // over the slope, one cell of 4 units up.
  EXPECT_NEAR(hero.position().x, 50, 0.5);
  for (int frame = 0; frame < 120; ++frame) {
    hero.get<Body>()->setVelocity({15, hero.get<Body>()->velocity().y});
    frames(1);
  }
  EXPECT_NEAR(hero.position().y, 4, 0.2);
  // The point lies 2 units below the surface, in the middle of the ground's row, where an outline
  // alone would not be met.
  EXPECT_EQ(names(overlapCircle({8, -2}, 0.2f, kAll)), Names{"Ground"}) << "solid throughout";
}

TEST_F(PhysicsTest, ALedgeCarriesOnlyWhatGotWhollyAboveIt) {
  // The ledge is the third row above the ground, so its top is at 3 x 4 = 12. The body's lower box
  // has to clear that height as well as the upper one.
  Object& ground = terrain(R"(===\n...\n.@.\n###)");
  Object& hero = walker("[0, 0.1]");
  const auto jump = [&](float speed) {
    hero.get<Body>()->setVelocity({0, speed});
    play("wait 3");
    return hero.position().y;
  };
  EXPECT_NEAR(jump(24), 0, 0.2) << "only the upper shape got over";
  EXPECT_NEAR(jump(40), 12, 0.2);
  // Turned round, the ledge no longer holds the hero who stands on it, and he drops to the ground
  // without a jump.
  ground.get<Shape>()->reversed = true;
  EXPECT_NEAR(jump(0), 0, 0.2);
}

TEST_F(PhysicsTest, APlatformCarriesItsChildren) {
  Object& platform = place("{name: Lift, layer: ground, Box: {size: [8, 1], offset: [0, -0.5]}}");
  Object& hero = walker("[0, 1]");
  play("wait 1");
  hero.setParent(&platform);
  for (int frame = 0; frame < 100; ++frame) {
    // The lift has no Body and is moved by hand: 100 moves of 0.2 and -0.1 bring it to 20 and -10.
    // The hero must follow without once losing contact.
    platform.moveBy({0.2f, -0.1f});
    frames(1);
  }
  EXPECT_NEAR(hero.position().x, 20, 0.05);
  EXPECT_NEAR(hero.position().y, -10, 0.2);
  EXPECT_EQ(hero.get<Feeler>()->ended, Names{});
}

TEST_F(PhysicsTest, ChangingLayerRefiltersARestingBody) {
  place("{name: Guard, layer: enemy, Box: {size: [8, 1], offset: [0, -0.5]}}");
  Object& hero = walker("[0, 0.1]");
  const Feeler& feeler = *hero.get<Feeler>();
  play("wait 2");
  EXPECT_EQ(feeler.begun, Names{"Guard"});
  // Two seconds hold 100 steps. The margin of 10 allows for the short fall at the start.
  EXPECT_GT(feeler.stays, 90) << "also while asleep";
  hero.setLayer(layerNamed("evade"));
  play("wait 1");
  EXPECT_EQ(feeler.ended, Names{"Guard"});
  EXPECT_LT(hero.position().y, -10);
}

TEST_F(PhysicsTest, TriggersMeetEveryKindOfBodyAndTellShapeAndBody) {
  const Feeler& zone =
      *place("{name: Zone, layer: heroZone, Box: {size: 20, trigger: true}, Feeler: {}}").get<Feeler>();
  place("{name: Scenery, layer: PLAYER, Box: {}}");
  place("{name: Filtered, layer: debris, Body: {kind: kinematic}, Box: {}}");
  place("{name: Fixed, layer: PLAYER, Body: {kind: fixed}, Circle: {}}");
  Object& carrier = place(R"({Body: {kind: kinematic}, Feeler: {},
      children: [{name: Aura, layer: PLAYER, Capsule: {trigger: true}, Feeler: {}}]})");
  play("wait 0.2");
  // Scenery is missing because neither it nor the zone has a Body, and Filtered because of its
  // layer. A fixed Body is enough to be met.
  EXPECT_EQ(zone.begun, (Names{"Fixed", "Aura"}));
  // The contact is told both to the object with the Body and to the child that holds the shape.
  EXPECT_EQ(carrier.get<Feeler>()->begun, Names{"Zone"});
  EXPECT_EQ(carrier.child("Aura")->get<Feeler>()->begun, Names{"Zone"});

  carrier.setScale({-2, 2});
  play("wait 0.2");
  EXPECT_EQ(zone.ended, Names{}) << "a reshaped shape keeps its contacts";
  carrier.child("Aura")->get<Shape>()->setEnabled(false);
  findByName("Fixed")->destroy();
  play("wait 0.2");
  EXPECT_EQ(zone.ended.back(), "Aura");
}

// As a head does on a walking figure.
TEST_F(PhysicsTest, ATriggerThatMovesOnItsBodyMeetsAndIsFoundWhereItIsNow) {
  place("{name: Lamp, layer: heroZone, at: [0, 8], Box: {size: [60, 2], trigger: true}}");
  Object& walker = place(R"({Body: {gravityScale: 0},
      children: [{name: Head, layer: PLAYER, Circle: {radius: 1, trigger: true}, Feeler: {}}]})");
  walker.get<Body>()->setVelocity({3, 0});
  Object& head = *walker.child("Head");
  const Feeler& feeler = *head.get<Feeler>();
  for (const float height : {2.f, 4.f, 6.5f, 7.5f, 4.f, 2.f}) {
    head.setLocalPosition({0, height});
    play("wait 0.1");
    // The lamp spans heights 7 to 9 and the head has a radius of 1, so they meet once the head is
    // above 6. On the way down the one contact stays counted, hence the check of ended.
    EXPECT_EQ(feeler.begun.size(), height < 6 && feeler.ended.empty() ? 0u : 1u) << height;
  }
  EXPECT_EQ(feeler.ended, Names{"Lamp"});
  EXPECT_EQ(names(overlapCircle(head.position(), 0.5f, kAll)), Names{"Head"});
  // The head has been up here, but the query must find only the lamp now.
  EXPECT_EQ(names(overlapCircle(head.position() + Vec2{0, 5.5f}, 0.5f, kAll)), Names{"Lamp"});
}

TEST_F(PhysicsTest, ABulletMeetsThinThingsInOrderAndStopsAtItsImpact) {
  // Far is placed first so that the order of meeting cannot come from the order of placing. At 450
  // a second a step covers 9 units, from 18 to 27, so both boxes of 0.1 are crossed within a
  // single step.
  place("{name: Far, layer: enemy, at: [25, 0], Box: {size: [0.1, 4]}}");
  place("{name: Near, layer: hitBox, at: [22, 0], Box: {size: [0.1, 4], trigger: true}}");
  const auto shoot = [&](const std::string& fragile) {
    place(
        "{layer: heroShot, Body: {bullet: true, gravityScale: 0}, Circle: {radius: 0.1, trigger: true},"
        "Feeler: {fragile: " +
        fragile + "}}")
        .get<Body>()
        ->setVelocity({450, 0});
    play("wait 0.2");
    return Feeler::lastBegun;
  };
  EXPECT_EQ(shoot("false"), (Names{"Near", "Far"}));
  EXPECT_EQ(shoot("true"), Names{"Near"});
  // The near face of the box is at 21.95 and the bullet's radius is 0.1, so its centre is at 21.85
  // on impact. The step would have ended at 27.
  EXPECT_NEAR(Feeler::lastPlace.x, 21.85, 0.1);
}

TEST_F(PhysicsTest, QueriesSeeMirroredResizedAndFreshShapes) {
  Object& figure = place(R"({Body: {kind: kinematic}, scale: [-1, 1],
      children: [{name: Fist, layer: hitBox, at: [5, 0], Box: {size: 2, trigger: true}}]})");
  place("{name: Wall, layer: ground, at: [-9, 0], Polygon: {points: [[-1, -9], [1, -9], [0, 9]]}}");
  // Mirroring puts the fist at -5, from -6 to -4, and the queried box reaches from -10 to -4. No
  // frame has passed yet, so shapes must be found as soon as they are placed.
  EXPECT_EQ(names(overlapBox({-7, 0}, {6, 1}, kAll)), (Names{"Fist", "Wall"}));
  EXPECT_EQ(names(overlapCircle({5, 0}, 1, kAll)), Names{});
  EXPECT_EQ(lineCast({0, 0}, {-20, 0}, LayerMask::of(layerNamed("ground"))).shape->object().name(), "Wall");

  Box& fist = *figure.getInChildren<Box>();
  fist.size = {4, 2};
  frames(2);
  // The fist is now 4 wide and reaches from -7 to -3, the side that the line meets first.
  EXPECT_NEAR(lineCast({0, 0}, {-20, 0}, kAll).point.x, -3, 0.01);
  // At a scale of 0 the shape has no area left and must simply not be found.
  figure.setScale({0, 0});
  frames(2);
  EXPECT_EQ(names(overlapCircle({0, 0}, 5, kAll)), Names{});
}

TEST_F(PhysicsTest, APathLeadsAroundAWallButNotIntoASealedRoom) {
  terrain(R"(...#.....###\n...#.....#.#\n.@.#.....###\n############)");
  const LayerMask ground = LayerMask::of(layerNamed("ground"));
  const std::vector<Vec2> path = findPath({0, 3}, {20, 3}, ground);
  // More than two points, because the straight line at height 3 runs into the wall, which is three
  // cells high.
  ASSERT_GT(path.size(), 2u);
  EXPECT_EQ(path.back(), (Vec2{20, 3}));
  for (std::size_t i = 1; i < path.size(); ++i) EXPECT_FALSE(lineCast(path[i - 1], path[i], ground));
  // The sealed cell is nine columns to the right of the origin, 9 x 4 = 36, and one row up, so its
  // middle is at height 6.
  EXPECT_TRUE(findPath({0, 3}, {36, 6}, ground).empty());
  // A traveller flung out of the world finds no way rather than searching for ever.
  EXPECT_TRUE(findPath({NAN, 3}, {20, 3}, ground).empty());
  EXPECT_TRUE(findPath({0, 3}, {20, -INFINITY}, ground).empty());
}

}  // namespace
}  // namespace shabgard
