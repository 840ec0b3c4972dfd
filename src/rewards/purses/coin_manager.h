#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Text;

/// Shows the purses and pays into them: enemies' drops, the skill point of a level-up and fixed rewards.
/// A scene that pays anything holds one; whatever text or feedback object it leaves out is skipped.
class CoinManager : public Component {
 public:
  // Shown when a skill point, coins or orbs are paid; they hide themselves.
  Ref<Object> skillobj, coinobj, gooyobj;
  // The purses' texts: coins, skill points, gems and orbs.
  Ref<Text> textcoin, text2, textgem, textgooy;
  int coin = 0;   ///< The coins, as the last grant left them.
  int skill = 0;  ///< The skill points, likewise.
  int timer = 0;  ///< 1 while no further skill point is paid at once.
  int gooy = 0;   ///< The orbs, as the last grant left them.
  int owed = 0;   ///< Skill points asked for while the lock was held, paid one by one as it ends.

  void update() override;
  /// A scene that ends while points are owed still pays them.
  void destroyed() override;

  /// An enemy's drop.
  void ADDCoin();
  /// An enemy's drop in horde and survival: coins and orbs.
  void ADDCoinSurv();
  /// A skill point: at once, or once three seconds have passed since the last one was paid.
  void ADDSkill();
  /// A friendship reward.
  void ADDCoinBigchlng();
  /// The reward for following a social link.
  void ADDCoincontactus();
  /// Now and then three coins, silently.
  void ADDCoinMagicStone();
  /// One coin found in the surroundings, tucked into a bale of cloth.
  void ADDCoinMohit();
  /// Shows coins in place of gems, and now and then pays two.
  void ADDCoinMs();
  /// Shows coins in place of gems.
  void ADDHealMS();

  EXPOSE(skillobj, coinobj, gooyobj, textcoin, text2, textgem, textgooy, coin, skill, timer, gooy, owed,
         ADDCoin, ADDCoinSurv, ADDSkill, ADDCoinBigchlng, ADDCoincontactus, ADDCoinMagicStone, ADDCoinMohit,
         ADDCoinMs, ADDHealMS)

 private:
  void payCoins(int amount);
  void dropCoins(int amount);
  void paySkillPoint();
  /// Holds the skill point's lock for its time, then pays the next point owed.
  Routine LateCall();
};

}  // namespace shabgard
