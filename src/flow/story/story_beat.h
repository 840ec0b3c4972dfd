#pragma once

#include "platform/scene/component.h"
#include "platform/store/key.h"

namespace shabgard {

/// A conversation's place in a level. It waits its turn, holds the hero while it lasts, and is told once in
/// a play: when the hero comes by again after a death, only what follows from it happens again.
class StoryBeat : public Component {
 public:
  Ref<Object> screen;    ///< Shown while it is told.
  bool passing = false;  ///< The hero goes on meanwhile, and any other conversation cuts it short.
  IntKey once;           ///< Where to remember it for good, and not just for this play.
  List<Event> outcomes;  ///< What follows from each answer.
  Event afterwards;
  bool telling = false;

  void wake() override;
  void start() override;
  void update() override;

  Routine begin();
  void choose(int answer) { answer_ = answer; }
  void finish();

  EXPOSE(screen, passing, once, outcomes, afterwards, telling, begin, choose, finish)

 private:
  /// A conversation that the player asks for and that decides nothing can be had again.
  bool repeatable() const { return prompt_ && outcomes.empty(); }
  /// Whether it has been told; if so, the answer of that time is the chosen one again.
  bool recall();
  void remember();
  void conclude();

  Ref<Object> prompt_;  ///< The child with the button that begins it, if one does.
  std::string identity_;
  int answer_ = 0;
  bool concluded_ = false;
};

}  // namespace shabgard
