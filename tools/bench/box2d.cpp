// box2d/N: the physics share of a fight's frame, on a bare Box2D world with the bodies of fight/N: long
// ground, the hero, N enemies who walk at him, and the hero's bullets. Steps of 0.02 s over frames of 1/120 s.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <deque>

namespace shabgard {
namespace {

constexpr float kUnitsPerMetre = 5;
constexpr float kGravity = 9.81f / kUnitsPerMetre;
constexpr float kStep = 0.02f;
constexpr float kFrame = 1.f / 120;
constexpr int kFramesAShot = 12;
constexpr float kBulletSeconds = 1;

b2Vec2 metres(float x, float y) { return {x / kUnitsPerMetre, y / kUnitsPerMetre}; }

/// The game's layers that these bodies use, and which of them meet, as its layer matrix has it.
enum Layer : std::uint16_t {
  kGround = 1 << 0,
  kHero = 1 << 1,
  kEnemy = 1 << 2,
  kHitBox = 1 << 3,     // heads and legs, which only the hero's shots touch
  kHeroZone = 1 << 4,   // an enemy's sight and reach, which see the hero alone
  kEnemyZone = 1 << 5,  // the hero's triggers that see enemies alone
  kHeroShot = 1 << 6,
};

constexpr std::uint16_t meets(Layer layer) {
  switch (layer) {
    case kGround: return kGround | kHero | kEnemy | kHeroShot;
    case kHero: return kGround | kEnemy | kHeroZone;
    case kEnemy: return kGround | kHero | kEnemyZone | kHeroShot;
    case kHitBox: return kHeroShot;
    case kHeroZone: return kHero;
    case kEnemyZone: return kEnemy;
    case kHeroShot: return kGround | kEnemy | kHitBox;
  }
  return 0;
}

b2FixtureDef fixtureOn(const b2Shape& shape, Layer layer, bool sensor) {
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.isSensor = sensor;
  fixture.filter.categoryBits = layer;
  fixture.filter.maskBits = meets(layer);
  return fixture;
}

void addBox(b2Body& body, float width, float height, b2Vec2 centre, Layer layer, bool sensor) {
  b2PolygonShape box;
  box.SetAsBox(width / 2 / kUnitsPerMetre, height / 2 / kUnitsPerMetre, centre, 0);
  const b2FixtureDef fixture = fixtureOn(box, layer, sensor);
  body.CreateFixture(&fixture);
}

void addCircle(b2Body& body, float radius, b2Vec2 centre, Layer layer, bool sensor) {
  b2CircleShape circle;
  circle.m_radius = radius / kUnitsPerMetre;
  circle.m_p = centre;
  const b2FixtureDef fixture = fixtureOn(circle, layer, sensor);
  body.CreateFixture(&fixture);
}

b2Body& dynamicBody(b2World& world, b2Vec2 at, float mass, float gravityScale) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position = at;
  definition.fixedRotation = true;
  definition.gravityScale = gravityScale;
  b2Body& body = *world.CreateBody(&definition);
  b2MassData data{mass, {0, 0}, 0};
  body.SetMassData(&data);
  return body;
}

/// The shapes of the shipped fighters: a solid box and the triggers for legs, head, strikes and sight.
class Arena {
 public:
  explicit Arena(int enemies) : world_({0, -kGravity}) {
    b2BodyDef ground;
    addBox(*world_.CreateBody(&ground), 2000, 10, metres(0, -5), kGround, false);

    hero_ = &dynamicBody(world_, metres(0, 0), 1, 3);
    addBox(*hero_, 2.4f, 5, metres(0, 2.5f), kHero, false);
    addBox(*hero_, 2.2f, 4.6f, metres(0, 6.3f), kHero, false);
    addCircle(*hero_, 0.8f, metres(0, 0.85f), kEnemyZone, false);
    addBox(*hero_, 11, 3, metres(5.5f, 4), kEnemyZone, true);
    b2MassData heroMass{1, {0, 0}, 0};
    hero_->SetMassData(&heroMass);

    for (int i = 0; i < enemies; ++i) {
      const float side = i % 2 ? 1.f : -1.f;
      b2Body& enemy = dynamicBody(world_, metres(side * (12 + (i * 7) % 60), 0), 4.5f, 15);
      addBox(enemy, 2.6f, 7, metres(0, 3.5f), kEnemy, false);
      addBox(enemy, 3.6f, 3.2f, metres(0, 1.6f), kHitBox, true);
      addCircle(enemy, 0.95f, metres(0.1f, 6), kHitBox, true);
      addBox(enemy, 7.4f, 1.6f, metres(0.5f, 4), kHeroZone, true);
      addBox(enemy, 13, 1, metres(0, 2), kHeroZone, true);
      b2MassData data{4.5f, {0, 0}, 0};
      enemy.SetMassData(&data);
      enemies_.push_back(&enemy);
    }
  }

  void frame() {
    if (++frame_ % kFramesAShot == 0) fire();
    due_ += kFrame;
    for (; due_ >= kStep; due_ -= kStep) step();
  }

 private:
  void fire() {
    b2Body& bullet = dynamicBody(world_, hero_->GetPosition() + metres(2, 4), 0.4f, 0);
    bullet.SetBullet(true);
    addCircle(bullet, 0.2f, {0, 0}, kHeroShot, true);
    bullet.SetLinearVelocity(metres(frame_ % 24 ? 150 : -150, 0));
    bullets_.push_back({&bullet, 0});
  }

  void step() {
    const float heroX = hero_->GetPosition().x;
    for (b2Body* enemy : enemies_) {
      const float toward = heroX > enemy->GetPosition().x ? 1.f : -1.f;
      enemy->SetLinearVelocity({toward * 10 / kUnitsPerMetre, enemy->GetLinearVelocity().y});
    }
    world_.Step(kStep, 8, 3);
    for (auto& [bullet, age] : bullets_) age += kStep;
    while (!bullets_.empty() && bullets_.front().second >= kBulletSeconds) {
      world_.DestroyBody(bullets_.front().first);
      bullets_.pop_front();
    }
  }

  b2World world_;
  b2Body* hero_ = nullptr;
  std::vector<b2Body*> enemies_;
  std::deque<std::pair<b2Body*, float>> bullets_;
  long long frame_ = 0;
  float due_ = 0;
};

void box2d(benchmark::State& state) {
  Arena arena(static_cast<int>(state.range(0)));
  for (auto _ : state) arena.frame();
}

BENCHMARK(box2d)->Name("box2d")->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace shabgard
