#pragma once

#include "platform/scene/component.h"

namespace shabgard {

inline constexpr int kCoinsPerAchievement = 50;

/// The achievement tracker. It turns the counters of the store into achievements: each is reached once,
/// sets its flag, pays 50 coins and raises a toast. The first tracker to start is kept across scenes; one
/// in a later scene judges the general achievements once and removes itself. It also pays the ninth
/// season's reward once that challenge is met.
class Quest_track : public Component {
 public:
  static inline Ref<Quest_track> instance;
  /// The toast of a scene that has no level's pause controller to raise one, such as the menu.
  Template toast;

  void start() override;

  /// Hero level, bundles bought, chests opened and the story's good choices.
  void OnstartQuestGeneral();
  /// The kills; the kill bookkeeping calls it after each death.
  void OnstartQuestKill();

  EXPOSE(toast, OnstartQuestGeneral, OnstartQuestKill)

 private:
  void judge(std::string_view list);
  /// Pays one reached achievement.
  void Show_Notify();
  /// Pays the ninth season's reward.
  void show_seasonnotify();
  void settleSeason();
};

}  // namespace shabgard
