#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// Begins a run of the app, in the start scene: counts it, resets what lasts one run, and on a fresh
/// install writes the starting state of the store (`tables/flow/first-run.yaml`).
class firsttime : public Component {
 public:
  Ref<Object> help;           ///< Shown on a fresh install.
  Ref<Object> useraggrement;  ///< The user agreement.
  int IsFirst = 0;            ///< 0 when this start found a fresh install.
  int isFirst4 = 0;           ///< 0 when this start found no default aim mode.

  void start() override;

  /// Clears the checkpoint resume flag and the boosts.
  void ResetALLS();
  /// Shows the user agreement, once in the life of the store.
  void Useraggrement();

  EXPOSE(help, useraggrement, IsFirst, isFirst4, ResetALLS, Useraggrement)
};

}  // namespace shabgard
