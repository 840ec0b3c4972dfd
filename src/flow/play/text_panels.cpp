#include "flow/play/text_panels.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "keys/tags.h"
#include "platform/clock/game_time.h"
#include "platform/render/camera.h"
#include "platform/render/picture.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fade.h"
#include "platform/ui/layout/measure.h"
#include "platform/ui/layout/placement.h"

namespace shabgard {
namespace {

/// The lowest quarter of the screen holds the fight's controls; no panel goes there to make room.
constexpr float kControlsShare = 0.25f;
/// Pixels kept between two panels, per pixel of the screen's height.
constexpr float kGapShare = 0.004f;
/// How much of a panel still shows while the hero is behind it.
constexpr float kSeeThrough = 0.35f;
/// The hero's box, in world units from his feet.
constexpr Vec2 kHeroSize{5, 8.5f};

std::int64_t placedFrame = -1;

std::optional<Bounds> boxOf(const Object& object) {
  const Canvas* canvas = object.get<Canvas>();
  if (canvas && canvas->world) {
    // As the canvas draws itself: its box, in art units, at its object's place in the world.
    if (!object.active()) return std::nullopt;
    const Affine& pose = object.toWorld();
    const Vec2 scale = Vec2{pose.xAxis.length(), pose.yAxis.length()} / kArtUnit;
    const Affine frame = worldToScreen(screen().size()) * Affine::of(pose.origin, 0, scale);
    return Placed{.frame = frame, .size = boxSize(object, {kUnbounded, kUnbounded})}.onScreen();
  }
  const std::optional<Placed> placed = placeOnScreen(object, screen().size());
  if (!placed) return std::nullopt;
  return placed->onScreen();
}

Bounds heroBox() {
  const Object* hero = findByTag(tags::kHero);
  if (!hero) return {};
  const Affine toScreen = worldToScreen(screen().size());
  const Vec2 feet = hero->position();
  return Bounds{toScreen.point(feet - Vec2{kHeroSize.x / 2, 0}),
                toScreen.point(feet + Vec2{kHeroSize.x / 2, kHeroSize.y})};
}

}  // namespace

std::optional<Bounds> TextPanel::onScreen() const { return boxOf(object()); }

namespace {

bool clear(const Bounds& box, const std::vector<Bounds>& taken) {
  return std::none_of(taken.begin(), taken.end(), [&](const Bounds& other) { return box.overlaps(other); });
}

}  // namespace

void TextPanel::lateUpdate() {
  if (placedFrame == gameTime().frame()) return;
  placedFrame = gameTime().frame();
  placeAll();
}

void TextPanel::disable() {
  moveBy(-shift_);
  setSeen(1);
  showing_ = true;
}

void TextPanel::placeAll() {
  std::vector<TextPanel*> panels;
  forEach<TextPanel>([&](TextPanel& panel) {
    if (panel.enabled()) panels.push_back(&panel);
  });
  std::stable_sort(panels.begin(), panels.end(),
                   [](auto* one, auto* other) { return one->rank > other->rank; });
  const Bounds hero = heroBox();
  std::vector<Bounds> taken;
  for (TextPanel* panel : panels) {
    if (panel->moves) {
      panel->giveWay(taken, hero);
    } else {
      panel->keepPlace(taken, hero);
    }
  }
}

void TextPanel::keepPlace(std::vector<Bounds>& taken, const Bounds& hero) {
  const std::optional<Bounds> box = boxOf(object());
  if (!box) return;
  taken.push_back(*box);
  setSeen(box->overlaps(hero) ? kSeeThrough : 1);
}

void TextPanel::giveWay(std::vector<Bounds>& taken, const Bounds& hero) {
  moveBy(-shift_);
  std::optional<Bounds> home = boxOf(object());
  if (!home) return;
  std::vector<Bounds> others = taken;
  if (!hero.empty()) others.push_back(hero);

  // A panel that floats in the world and would reach past a side of the screen slides back in, where it fits.
  const Vec2 size = screen().size();
  const float sideways = home->size().x <= size.x ? std::clamp(0.f, -home->min.x, size.x - home->max.x) : 0;
  home = Bounds{home->min + Vec2{sideways, 0}, home->max + Vec2{sideways, 0}};

  // The smallest move up or down that clears them all, within the screen above the controls.
  const float gap = kGapShare * size.y;
  std::vector<float> moves{0};
  for (const Bounds& other : others) {
    moves.push_back(other.max.y + gap - home->min.y);
    moves.push_back(other.min.y - gap - home->max.y);
  }
  std::sort(moves.begin(), moves.end(),
            [](float one, float other) { return std::abs(one) < std::abs(other); });
  std::optional<float> found;
  for (const float move : moves) {
    const Bounds moved{home->min + Vec2{0, move}, home->max + Vec2{0, move}};
    const bool onScreen = moved.min.y >= kControlsShare * size.y && moved.max.y <= size.y;
    if ((onScreen || move == 0) && clear(moved, others)) {
      found = move;
      break;
    }
  }
  showing_ = found.has_value();
  setSeen(showing_ ? 1 : 0);
  if (!found) return;
  if (*found != 0 || sideways != 0) {
    // How far a unit of its own moves it on the screen, found by trying one.
    moveBy({1, 1});
    const std::optional<Bounds> probe = boxOf(object());
    const Vec2 pixelsPerUnit = probe ? probe->min - (home->min - Vec2{sideways, 0}) : Vec2{};
    moveBy({-1, -1});
    if (pixelsPerUnit.x != 0 && pixelsPerUnit.y != 0) {
      moveBy({sideways / pixelsPerUnit.x, *found / pixelsPerUnit.y});
    }
  }
  taken.push_back({home->min + Vec2{0, *found}, home->max + Vec2{0, *found}});
}

void TextPanel::moveBy(Vec2 units) {
  if (units == Vec2{}) return;
  shift_ += units;
  object().setLocalPosition(object().localPosition() + units);
}

void TextPanel::setSeen(float alpha) {
  Fade* fade = object().get<Fade>();
  if (!fade && alpha == 1) return;
  if (!fade) fade = &object().add<Fade>();
  fade->alpha = alpha;
}

}  // namespace shabgard
