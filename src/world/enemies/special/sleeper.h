#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Animator;
class Box;
class Image;
class Sound;

/// An enemy asleep at its post. It snores until it is shot down or finished off from behind; either way the
/// kill is counted and pays experience, once.
class enemyidle : public Component {
 public:
  Ref<Box> BOX, BOX1;  ///< Where it can be hit, and where it can be finished off.
  Ref<Sound> snore;
  Ref<Object> player1;  ///< The hero.
  Ref<Object> dmgtxt;   ///< The floating number of the last hit.
  Ref<Object> blood;
  Ref<Sound> die, swordsnd, potksnd, knifesnd, kicksnd;  ///< Its death, and the blows of a finisher.
  Ref<Animator> animator;
  float starthealth = 100;
  float health = 0;
  Ref<Image> healthbar, healthbarbg;

  /// It lives for as long as its health bar is enabled.
  bool alive() const;
  void Die();
  /// The hero's finishing move: a kill without the death cry, which its animation carries.
  void Finisher();

  // Hits, bound in the scene; each shows what a weapon of its sort deals, and takes `damage`.
  void takedamageIDBL(int damage);
  void takedamageID(int damage);
  void takedamageFRAG(int damage);

  // Events of its animations.
  void deadsound();
  void swordsound();
  void potksound();
  void knifesound();
  void kicksound();

  void start() override;
  void update() override;

  EXPOSE(BOX, BOX1, snore, player1, dmgtxt, blood, die, swordsnd, potksnd, knifesnd, kicksnd, animator,
         starthealth, health, healthbar, healthbarbg, Die, Finisher, takedamageIDBL, takedamageID,
         takedamageFRAG, deadsound, swordsound, potksound, knifesound, kicksound)

 private:
  /// What both ways of dying share.
  void fallSilent();
  void hurt(std::string_view shown, int damage);
};

}  // namespace shabgard
