#include "platform/render/paint/picture_cache.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include "platform/render/art/rasterise.h"
#include "platform/render/paint/atlas.h"

namespace shabgard {
namespace {

// A rasterisation is used from half its size to a quarter above it.
constexpr float kMostShrinking = 2;
constexpr float kMostEnlarging = 1.25f;
constexpr float kZoomRoom = 1.22f;
// Small pictures turn and move by fractions of a pixel, which blurs them unless they have pixels to spare.
constexpr float kSmallArea = 200 * 200;
constexpr float kOversampling = 1.35f;
constexpr float kLowestDensity = 0.1f;
constexpr float kHighestDensity = 6;
constexpr float kLongestSide = 4000;
constexpr float kLargestArea = 2560 * 1440;

/// 0xrrggbb with a bit above it, or 0 for a channel that the art does not use or the finish does not set.
unsigned channelCode(const SvgPicture& art, const Finish& finish, int index) {
  const Color& color = finish.channel(index);
  if (!(art.usedChannels >> index & 1) || color.a <= 0) return 0;
  const auto byte = [](float value) { return static_cast<unsigned>(clamp01(value) * 255 + 0.5f); };
  return 1 << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

SvgChannels channelsOf(const SvgPicture& art, const Finish& finish) {
  SvgChannels channels;
  for (int i = 0; i < Finish::kChannels; ++i) {
    const unsigned code = channelCode(art, finish, i);
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", code & 0xffffff);
    if (code) channels[i] = text;
  }
  return channels;
}

/// The pixels to the SVG px of a rasterisation wanted at `wanted`.
float densityFor(const SvgPicture& frame, float wanted) {
  const float area = frame.width * frame.height;
  return std::min({std::max(kLowestDensity, wanted), kHighestDensity,
                   kLongestSide / std::max(frame.width, frame.height), std::sqrt(kLargestArea / area)}) *
         frame.resolution;
}

/// Whether a rasterisation at `made` serves a picture wanted at `density`.
bool serves(float made, float density, float room) {
  return made * kMostEnlarging >= density * room && made * room <= density * kMostShrinking;
}

/// The densities about `density` between which no entry starts or stops serving, so that the best stays
/// the best; narrowed a little, against rounding.
std::pair<float, float> steadyAround(const std::vector<Atlas::Entry>& entries, float density, float room) {
  float lowest = 0, highest = std::numeric_limits<float>::infinity();
  for (const Atlas::Entry& entry : entries) {
    for (const float edge : {entry.density * room / kMostShrinking, entry.density * kMostEnlarging / room}) {
      if (edge < density)
        lowest = std::max(lowest, edge);
      else
        highest = std::min(highest, edge);
    }
  }
  constexpr float kMargin = 1e-4f;
  lowest *= 1 + kMargin;
  highest *= 1 - kMargin;
  if (!(lowest < density && density < highest)) return {0, 0};  // too near an edge to tell
  return {lowest, highest};
}

uint64_t combined(uint64_t key, uint64_t value) {
  key = (key ^ value) * 0x9e3779b97f4a7c15;
  return key ^ key >> 29;
}

}  // namespace

Region cachedPicture(Atlas& atlas, Picture picture, const Finish& finish, Sharpness sharpness,
                     Picture overlay, AtlasLayer layer, AtlasPlaces::Slot* known) {
  const SvgPicture& frame = picture.art();
  const SvgPicture& art = overlay ? overlay.art() : frame;
  const auto sameChannels = [&](const AtlasPlaces::Slot& slot) {
    for (int i = 0; art.usedChannels && i < Finish::kChannels; ++i) {
      if (!(slot.channels[i] == finish.channel(i))) return false;
    }
    return true;
  };
  if (known && known->revision == atlas.revision() && known->frame == &frame && known->art == &art &&
      known->zoomable == sharpness.zoomable && known->layer == layer && sameChannels(*known)) {
    if (known->wanted == sharpness.density) return known->region;
    const float density = densityFor(frame, sharpness.density);
    if (density > known->lowest && density < known->highest) return known->region;
  }
  uint64_t key =
      combined(combined(0, reinterpret_cast<uintptr_t>(&frame)), reinterpret_cast<uintptr_t>(&art));
  for (int i = 0; art.usedChannels && i < Finish::kChannels; ++i)
    key = combined(key, channelCode(art, finish, i));

  const float area = frame.width * frame.height;
  float density = densityFor(frame, sharpness.density);
  std::vector<Atlas::Entry>& entries = atlas.entries(key, layer);
  const float room = sharpness.zoomable ? kZoomRoom : 1;
  const auto remember = [&, wanted = density](const Region& region) {
    if (!known) return region;
    const auto [lowest, highest] = steadyAround(entries, wanted, room);
    *known = {&frame,           &art,  {}, sharpness.density, lowest, highest, sharpness.zoomable, layer,
              atlas.revision(), region};
    for (int i = 0; i < Finish::kChannels; ++i) known->channels[i] = finish.channel(i);
    return region;
  };
  const Atlas::Entry* best = nullptr;
  for (const Atlas::Entry& entry : entries) {
    if (serves(entry.density, density, room) && (!best || entry.density > best->density)) best = &entry;
  }
  if (best) return remember(best->region);

  if (area * density * density < kSmallArea) density *= kOversampling;
  const int columns = std::max(1, static_cast<int>(frame.width * density + 0.5f));
  const int rows = std::max(1, static_cast<int>(frame.height * density + 0.5f));
  const Region region = atlas.add(
      columns, rows,
      [&art, &frame, columns, rows, channels = channelsOf(art, finish)] {
        Bitmap bitmap = rasterise(art, frame, columns, rows, channels);
        if (&art != &frame) cutOut(bitmap, rasterise(frame, frame, columns, rows, {}));
        return bitmap;
      },
      layer);
  entries.push_back({density, region});
  return remember(region);
}

}  // namespace shabgard
