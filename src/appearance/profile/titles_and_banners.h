#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"
#include "rewards/shop/selection_labels.h"

namespace shabgard {

class Sound;

/// What the title screen and the banner screen share: a list of earned entries, of which one is chosen.
class ProfileCollection : public Component {
 public:
  Ref<Sound> successnd, errorsnd;  ///< For the screen's buttons to play.
  int c = 0;                       ///< How many entries there are.

  EXPOSE(successnd, errorsnd, c)
};

/// The title screen.
class nickname : public ProfileCollection {
 public:
  List<Ref<Object>> nick_rew, nicklock;  ///< By title: what shows once it is earned, and until then.
  SelectionLabels nicktxt;

  /// Opens the titles that are earned.
  void OnStart();
  /// Chooses a title.
  void nickset(int title);

  void enable() override;

  EXPOSE_DERIVED(ProfileCollection, nick_rew, nicklock, nicktxt, OnStart, nickset)
};

/// The banner screen.
class banner : public ProfileCollection {
 public:
  List<Ref<Object>> banner_rew, banner_lock;  ///< By banner: what shows once it is earned, and until then.
  SelectionLabels bannertxt;

  /// Opens the banners that are earned.
  void OnStart();
  /// Chooses a banner.
  void bannerset(int chosen);

  void enable() override;

  EXPOSE_DERIVED(ProfileCollection, banner_rew, banner_lock, bannertxt, OnStart, bannerset)
};

/// Draws the chosen banner in one or two places.
class Bannershower : public Component {
 public:
  Flag puasemenu;  ///< The second place is filled too.
  Flag menu;       ///< Cleared: the places are images. Set: they are sprites.
  Ref<Object> BANNERPLACE, BANNERPLACE1;
  List<Picture> skin;  ///< The banners.
  int a = 0;           ///< The one last drawn.

  /// Draws it again.
  void resetting();
  void start() override { resetting(); }

  EXPOSE(puasemenu, menu, BANNERPLACE, BANNERPLACE1, skin, a, resetting)

 private:
  void drawOn(const Object& place) const;
};

}  // namespace shabgard
