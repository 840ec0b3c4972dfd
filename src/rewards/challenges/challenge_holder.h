#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// The daily challenge holder. It judges the three challenges of the day against their counters after
/// every kill and dash (`CHALLENGECOUNT`) and pays for them, and tells of the first failed backup of a run.
/// The first one to start is kept across scene loads; a later one judges once and removes itself.
class Challenge : public Component {
 public:
  static inline Ref<Challenge> instance;
  Template erorrserver;  ///< The notice that the server could not be reached.
  int a = 0;             ///< How many notices it has raised: never more than one.

  void start() override;
  void destroyed() override;

  /// Marks done and pays every challenge of the day whose counter has grown far enough since the slot's
  /// base, and the day's bonus once all three are done. All that it knows is in the store.
  void CHALLENGECOUNT();
  /// The pay for one challenge, with the toast of the level's pause controller where there is one.
  void Coins();
  /// The bonus for all three.
  void Rew();
  void Show_ServerErorr();

  EXPOSE(erorrserver, a, CHALLENGECOUNT, Coins, Rew, Show_ServerErorr)
};

/// Has the scene's holder judge the challenges, after an event that a challenge counts.
void judgeDailyChallenges();

}  // namespace shabgard
