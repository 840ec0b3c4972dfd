#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace shabgard {

class Sprite;
class Text;

/// The profile showcase: the hero and his banner in two sizes, his title, and a choice of backgrounds.
class size_change : public Component {
 public:
  Ref<Component> getinfo;  ///< The account's restore component (`getuserinfo`), which holds the titles.
  int a = 0;               ///< The background shown.
  List<Picture> back;      ///< The backgrounds,
  Ref<Sprite> backbase;    ///< and their place.
  Ref<Object> banner;
  Ref<Object> pl;  ///< The hero preview.
  Ref<Text> nicknameshowcase;

  void BIGGER();
  void Smaller();
  void banner_BIG();
  void banner_SMALL();
  /// Shows the chosen title.
  void nickname_Set();
  /// Goes on to the next background.
  void BackgroundChange();

  void wake() override { start(); }
  void start() override;

  EXPOSE(getinfo, a, back, backbase, banner, pl, nicknameshowcase, BIGGER, Smaller, banner_BIG, banner_SMALL,
         nickname_Set, BackgroundChange)
};

}  // namespace shabgard
