/*
 * Simulates a particle effect and draws it in separate steps. Each lateUpdate either starts the
 * effect afresh or advances it: live particles move and age, spent ones go, and then the rate's
 * new ones are emitted; paint only reads the result. With `local` set, particles stay in the
 * object's space and its transform is applied when painting; otherwise it is applied once, at
 * emission, and they no longer follow the object.
 */
#include "platform/render/particles.h"

#include <algorithm>

#include "platform/clock/game_time.h"
#include "platform/content/reading.h"
#include "platform/render/painter.h"
#include "platform/render/screen.h"

namespace shabgard {
namespace {

constexpr float kPrewarmStep = 0.1f;
constexpr float kShortestLife = 0.001f;
constexpr float kSwayRate = 2;
/// Particles are soft or brief, so a large one is not worth more pixels than this many times its picture's.
constexpr float kMostDetail = 2.5f;

// Shifts the value by whole widths to the copy nearest the centre: 3 about a centre of 20, with
// width 10, becomes 20 + remainder(-17, 10) = 23.
float wrapped(float value, float centre, float width) {
  return width > 0 ? centre + std::remainder(value - centre, width) : value;
}

}  // namespace

Range Range::fromContent(const Node& node) {
  const auto ends = node.as<Vec2>();
  return {ends.x, ends.y};
}

void Particles::play() { beginning_ = emitting_ = true; }

void Particles::lateUpdate() {
  if (!beginning_) return advance(frameTime());
  beginning_ = false;
  if (emitting_) begin();
}

// Not in `enable`: whoever spawns an effect may still place, turn or mirror it in that frame.
void Particles::begin() {
  emitted_ = owed_ = 0;
  emit(burst, 0);
  // Covers the longest life in coarse steps, so that a stream begins with particles of many ages.
  // This time counts towards `duration` too.
  for (float time = 0; prewarm && time < life.most; time += kPrewarmStep) advance(kPrewarmStep);
}

void Particles::advance(float elapsed) {
  if (!particles_.empty()) {
    const float scale = spaceScale();
    // Exponential, so that the loss does not hang on the frame rate: a drag of 1 leaves about 37%
    // of the speed after a second, however it is divided.
    const float slowing = std::exp(-drag * elapsed);
    for (Particle& particle : particles_) {
      particle.age += particle.ageing * elapsed;
      particle.velocity = particle.velocity * slowing - Vec2{0, gravity * scale * elapsed};
      particle.at += particle.velocity * elapsed;
      particle.angle += particle.spin * elapsed;
      if (sway > 0) particle.at.x += std::sin(particle.phase += kSwayRate * elapsed) * sway * scale * elapsed;
    }
    // Done before emitting, which makes room under `limit`, and it keeps the ages that colorAt
    // gets below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1; });
  }

  if (duration > 0 && emitted_ >= duration) emitting_ = false;
  if (!emitting_ || rate <= 0) return;
  emitted_ += elapsed;
  owed_ += rate * elapsed;
  const int due = static_cast<int>(owed_);
  // At a rate of 25 and a step of 0.1 s, 2.5 are owed: 2 come out and 0.5 waits. Those that
  // `limit` turns away are not owed again.
  owed_ -= due;
  emit(due, elapsed);
}

void Particles::emit(int wanted, float overSeconds) {
  Random& random = screen().random();
  const Affine frame = local ? Affine{} : object().toWorld();
  const float scale = spaceScale();
  const auto either = [&](float width) { return random.between(-width / 2, width / 2); };
  for (int left = std::min(wanted, limit - count()); left > 0; --left) {
    Particle particle{
        .at = frame.point({either(area.x), either(area.y)}),
        .velocity = frame.direction(Vec2::atAngle(direction + either(spread))) * speed.pick(random),
        .age = 0,
        .ageing = 1 / std::max(life.pick(random), kShortestLife),
        .size = size.pick(random) * scale,
        .angle = either(2 * tilt),
        .spin = spin.pick(random),
        .phase = either(2 * kPi),
        .picture = random.between(0, pictures.count()),
    };
    // A fast stream would otherwise come out in clumps, one to a frame.
    particle.at += particle.velocity * random.between(0.f, overSeconds);
    particles_.push_back(particle);
  }
}

float Particles::spaceScale() const {
  // A mirrored object has a negative determinant, hence the abs; uneven scales of 2 and 3 count as
  // about 2.45.
  return local ? 1 : std::sqrt(std::abs(object().toWorld().determinant()));
}

Color Particles::colorAt(float age) const {
  // With three colours, an age of 0.75 gives place 1.5: half way from the second to the third.
  const float place = age * std::max(colors.count() - 1, 0);
  const int index = static_cast<int>(place);
  Color color = mix(colors[index], colors[index + 1], place - index);
  if (age < fadeIn) color.a *= age / fadeIn;
  if (1 - age < fadeOut) color.a *= (1 - age) / fadeOut;
  return color;
}

void Particles::paint(const Painter& painter) {
  if (particles_.empty() && !painter.warming) return;
  const Painter space = local ? painter.within(object().toWorld()) : painter;
  const float detail = std::min(size.most * std::max(grow, 1.f), kMostDetail) * spaceScale() / kArtUnit;
  const Painter largest = space.within(Affine::of({}, 0, {detail, detail}));
  const Vec2 viewCentre = wrap ? space.visibleArea().center() : Vec2{};
  const Color light = lit ? painter.ambient : Color{};

  for (int index = 0; index < pictures.count(); ++index) {
    const Region region = largest.regionOf(pictures[index]);
    const Bounds bounds = pictures[index].bounds();
    for (const Particle& particle : particles_) {
      if (particle.picture != index) continue;
      const float left = 1 - particle.age;
      // Squaring brings the change forward: with `grow` at 2, half a life leaves 0.25 of the way,
      // a factor of 1.75.
      const float scale = particle.size * mix(grow, 1.f, left * left) / kArtUnit;
      Affine pose =
          Affine::of(particle.at, align ? particle.velocity.angle() : particle.angle, {scale, scale});
      if (wrap)
        pose.origin = {wrapped(particle.at.x, viewCentre.x, area.x),
                       wrapped(particle.at.y, viewCentre.y, area.y)};
      // Tested after wrapping, because the place where the particle is seen is what counts.
      if (!local && hiddenAt && hiddenAt(pose.origin)) continue;
      space.within(pose).draw(region, bounds, colorAt(particle.age) * light, additive);
    }
  }
}

}  // namespace shabgard
