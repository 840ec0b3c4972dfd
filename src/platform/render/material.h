#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/content/expose.h"
#include "platform/core/color.h"
#include "platform/core/service.h"
#include "platform/core/string_map.h"
#include "platform/render/picture.h"

namespace shabgard {

/// How a picture is coloured and blended.
struct Finish {
  /// A channel with this value keeps the colour that the art gives it.
  static constexpr Color kUntinted{0, 0, 0, 0};
  static constexpr int kChannels = 4;

  Color color;  ///< Multiplies the whole picture.
  Color c1 = kUntinted, c2 = kUntinted, c3 = kUntinted, skin = kUntinted;
  /// Laid over the picture, pivot on pivot, and cut to its outline. It takes the same channels and colour.
  Picture mask;
  /// The same for a tattoo, which takes `detailColor` instead.
  Picture detail;
  Color detailColor;
  bool additive = false;
  Vec2 offset;  ///< Scrolls the picture within its frame, in widths and heights.

  /// 0 to 2 are c1 to c3, and 3 is the skin.
  Color& channel(int index) { return this->*kChannelFields[index]; }
  const Color& channel(int index) const { return this->*kChannelFields[index]; }

  EXPOSE(color, c1, c2, c3, skin, mask, detail, detailColor, additive, offset)

 private:
  static constexpr Color Finish::*kChannelFields[kChannels] = {&Finish::c1, &Finish::c2, &Finish::c3,
                                                               &Finish::skin};
};

/// A handle to a `Finish`. `weapons/gold` is the entry `gold` of `content/tables/materials/weapons.yaml`,
/// shared by all who name it; a map written in its place is a material of its own. An empty one is the plain
/// finish.
class Material {
 public:
  static Material named(std::string_view name);
  static Material fromContent(const Node& node);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Material&) const = default;
  std::string_view name() const { return data_ ? data_->name : std::string_view(); }

  const Finish& operator*() const { return data_ ? data_->finish : kPlain; }
  const Finish* operator->() const { return &**this; }

  /// For a change that every holder of this material sees. On an empty one it changes nothing.
  Finish& shared() const;
  /// For a change that only this holder sees: the handle first moves to a copy, unless it is the only one.
  Finish& own();

 private:
  struct Data {
    std::string name;
    Finish finish;
  };
  static const Finish kPlain;

  std::shared_ptr<Data> data_;
};

/// Keeps the named materials, with what the game has changed in them, from scene to scene.
class Materials : public Service<Materials> {
 private:
  friend class Material;
  StringMap<Material> named_;
};

}  // namespace shabgard
