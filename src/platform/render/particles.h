#pragma once

#include <functional>

#include "platform/clock/random.h"
#include "platform/render/drawable.h"
#include "platform/render/material.h"

namespace shabgard {

/// A number drawn anew for each particle: `[least, most]`, or one number.
struct Range {
  float least = 0;
  float most = 0;

  static Range fromContent(const Node& node);
  float pick(Random& random) const { return random.between(least, most); }
};

/// Emits small pictures that fly, turn, swell and fade: one burst, a stream, or the drift that fills the air.
/// It starts over each time it is enabled. Lengths are in the object's units, times in seconds of game time.
class Particles : public Drawable {
 public:
  static constexpr int kUsualOrder = 30;

  List<Picture> pictures;  ///< Each particle takes one.
  List<Color> colors;      ///< Passed through evenly over a life.
  bool additive = false;
  bool lit = false;

  int burst = 0;         ///< How many appear at once.
  float rate = 0;        ///< How many more in a second.
  int limit = 2000;      ///< The most that live at a time.
  float duration = 0;    ///< How long the rate lasts; 0 is for ever.
  bool prewarm = false;  ///< Begins as if it had been running.
  Vec2 area;             ///< The box about the origin that they appear in.
  bool local = false;    ///< They move, turn and mirror with the object.
  bool wrap = false;  ///< `area` repeats endlessly, so that one a little larger than the view fills any view.

  Range life{1, 1};
  Range speed;
  float direction = 0;
  float spread = 0;  ///< The whole fan, in degrees.
  float gravity = 0;
  float drag = 0;  ///< The share of the speed lost in a second, compounded.
  float sway = 0;  ///< Units a second of sideways wandering.

  Range size{1, 1};    ///< Times the picture's own.
  float grow = 1;      ///< The size at the end over that at the start; most of the change comes early.
  float tilt = 0;      ///< The most that one starts turned by, either way.
  Range spin;          ///< Degrees a second.
  bool align = false;  ///< Points +x along its flight.
  float fadeIn = 0;    ///< Shares of a life.
  float fadeOut = 0.4f;

  /// Where particles in the world are not drawn, such as the inside of a roofed room for rain. None unless
  /// another component sets it.
  std::function<bool(Vec2)> hiddenAt;

  Particles() { order = kUsualOrder; }
  void enable() override { play(); }
  void disable() override { particles_.clear(); }
  void lateUpdate() override;
  void paint(const Painter& painter) override;

  /// Emits from the beginning, at the end of this frame.
  void play();
  /// Emits no more; those in the air live out their lives.
  void stop() { emitting_ = false; }
  int count() const { return static_cast<int>(particles_.size()); }

  EXPOSE_DERIVED(Drawable, pictures, colors, additive, lit, burst, rate, limit, duration, prewarm, area,
                 local, wrap, life, speed, direction, spread, gravity, drag, sway, size, grow, tilt, spin,
                 align, fadeIn, fadeOut, play, stop)

 private:
  struct Particle {
    Vec2 at;
    Vec2 velocity;
    float age;  ///< 0 to 1.
    float ageing;
    float size;
    float angle;
    float spin;
    float phase;
    int picture;
  };

  void begin();
  void advance(float elapsed);
  void emit(int count, float overSeconds);
  /// How much larger the particles' space is than the object's.
  float spaceScale() const;
  Color colorAt(float age) const;

  std::vector<Particle> particles_;
  bool beginning_ = false;
  bool emitting_ = false;
  float emitted_ = 0;  ///< Seconds.
  float owed_ = 0;     ///< The fraction of a particle that the rate has not delivered yet.
};

/// Destroys its object after some seconds of game time: what makes an effect remove itself.
class Lifetime : public Component {
 public:
  float seconds = 1;

  void start() override { object().destroy(seconds); }

  EXPOSE(seconds)
};

}  // namespace shabgard
