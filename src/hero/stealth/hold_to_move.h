#pragma once

#include "platform/ui/pointer.h"

namespace shabgard {

class Sound;

/// A button that crawls the hero to the right for as long as it is held, through a passage too low to
/// stand in. `InteractionManager.crouch` or `carry` lets him down at its mouth; `carryout` stands him up.
class crouchcheck : public PointerTarget {
 public:
  Ref<Object> player;
  Ref<Object> boxcollider;  ///< Shown while he crawls.
  bool pointerDown = false;
  float requiredHoldTime = 0;  ///< 0 or less: a press moves him one step only.
  float speed = 0.1f;          ///< How far he moves in a physics step.
  float scale = 1;             ///< His size.
  Flag kiandokht;              ///< Her crouch is a latched trigger, which standing up must clear.

  void start() override;
  void step() override;
  void fingerDown(const Finger&) override;
  void fingerUp(const Finger&) override { letGo(); }

  /// Lets him down into the passage.
  void carry();
  /// Stands him up at its end, facing the way that he came in.
  void carryout();

  EXPOSE(key, player, boxcollider, pointerDown, requiredHoldTime, speed, scale, kiandokht, carry, carryout)

 protected:
  /// +1 crawls right, -1 left.
  virtual float direction() const { return 1; }

 private:
  void letGo();
};

/// The same button, crawling left.
class crouchcheckL : public crouchcheck {
 protected:
  float direction() const override { return -1; }
};

/// Starts a crawl passage: holds the hero still and remembers the way that he faced.
class InteractionManager : public Component {
 public:
  Ref<Object> player;
  float xrot = 1;  ///< His x scale as the passage began.

  void update() override;
  void crouch();

  EXPOSE(player, xrot, crouch)
};

/// What the push and pull buttons share: for as long as one is held it moves the hero and a heavy thing
/// together, with his push animation and the scrape of the thing.
class HeldPush : public PointerTarget {
 public:
  std::string pushname = "Push";  ///< His animation while he moves it.
  Ref<Sound> draging;             ///< The scrape of the thing on the ground.
  Ref<Object> player;
  Ref<Object> objecttomove;
  bool pointerDown = false;
  float requiredHoldTime = 0;  ///< 0 or less: a press moves them one step and fires `onLongClick`.
  float speed = 0.1f;
  Event onLongClick;

  void fingerDown(const Finger&) override;
  void fingerUp(const Finger&) override;

  EXPOSE(key, pushname, draging, player, objecttomove, pointerDown, requiredHoldTime, speed, onLongClick)

 protected:
  /// Moves both, within a press; a press that need not be held ends after this one step.
  void push(Vec2 shift);

 private:
  void endPress();
};

/// A button that pushes or pulls the hero and a heavy thing together, for as long as it is held.
/// `carry` takes hold of the thing, `carryout` lets go of it.
class Drag : public HeldPush {
 public:
  std::string leftorright = "r";  ///< "r" moves right, "l" left.
  float scale = 1;

  void start() override;
  void step() override;

  void carry();
  void carryout();

  EXPOSE_DERIVED(HeldPush, leftorright, scale, carry, carryout)

 private:
  float direction() const;
};

/// A button that pulls the hero and a heavy thing to the left and away from the view.
class DragL : public HeldPush {
 public:
  float z = 0;  ///< How far they move away in a physics step.

  DragL() { pushname = "Drag"; }

  void start() override;
  void step() override;

  EXPOSE_DERIVED(HeldPush, z)
};

}  // namespace shabgard
