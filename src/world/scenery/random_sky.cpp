/*
 * Picks a random picture for the sky and, when `lightoner` is set, applies the row of `kMoods`
 * with the same index. `havachng` makes the pick and `suitSky` applies it. The pick stays in `a`,
 * which a subclass can read in `stagesSky`.
 */
#include "world/scenery/random_sky.h"

#include <optional>

#include "platform/clock/random.h"
#include "platform/render/light.h"
#include "platform/render/sprite.h"

namespace shabgard {
namespace {

/// Entries of `particle`.
enum Weather { kNone = -1, kOrdinary, kStormy, kFair };

struct SkyMood {
  Color light;
  float intensity;
  Weather weather;
  Weather campWeather;
  std::optional<Color> tint = {};
  std::optional<float> scale = {};
};

// Row n suits picture n of `spriteRAND`, so the two must keep the same order.
constexpr SkyMood kMoods[] = {
    {Color::bytes(220, 239, 255), 0.9f, kOrdinary, kFair},
    {Color::bytes(255, 255, 255), 1, kOrdinary, kFair},
    {Color::bytes(159, 127, 156), 0.9f, kOrdinary, kOrdinary, {}, 2.75f},
    {Color::bytes(72, 122, 197), 0.8f, kOrdinary, kOrdinary},
    {Color::bytes(223, 255, 177), 0.85f, kOrdinary, kOrdinary, Color::bytes(217, 150, 50)},
    {Color::bytes(238, 153, 255), 0.95f, kOrdinary, kOrdinary, Color::bytes(190, 172, 197), 3.f},
    {Color::bytes(146, 184, 255), 1, kStormy, kStormy, Color::bytes(85, 102, 178)},
    {Color::bytes(26, 102, 147), 1, kNone, kStormy, Color::bytes(69, 68, 92)},
};

}  // namespace

void randomSprite::start() {
  b = spriteRAND.count();
  havachng();
}

void randomSprite::havachng() {
  a = randomInt(0, b);
  if (!spriteRAND.has(a)) return;
  if (auto* sky = Object->get<Sprite>()) sky->picture = spriteRAND[a];
  // A ninth picture, index 8, has no row and changes the sky's picture alone.
  if (lightoner && a < std::ssize(kMoods)) suitSky();
}

void randomSprite::suitSky() {
  const SkyMood& mood = kMoods[a];
  // Tint and weather below follow the pick even when this is false.
  if (stagesSky()) {
    light1->color = mood.light;
    light1->intensity = mood.intensity;
    if (mood.scale) Object->setScale({*mood.scale, *mood.scale});
  }
  if (auto* sky = Object->get<Sprite>(); sky && mood.tint) sky->color = *mood.tint;
  particle[camp ? mood.campWeather : mood.weather]->show();
}

}  // namespace shabgard
