#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Image;
class Text;

/// The friendship board of the new mode (`newmode_npc_mng`): a bar, a number and marks for each of the five
/// characters, and once-only rewards as the talks add up. Drawn as it starts.
class newmode_npc_mng : public Component {
 public:
  Ref<Image> dodukbar, ahangarbar, assassinbar, poetrybar, knightbar;
  Ref<Text> doduktxt, ahangartxt, assassintxt, poetrytxt, knighttxt;
  Ref<Object> dodukdone, ahangardone, assassindone, poetrydone;
  Ref<Object> doduk_rew1, doduk_rew2, doduk_rew3, doduk_rew4, doduk_rew5;
  Ref<Object> ahangar_rew1, ahangar_rew2, ahangar_rew3, ahangar_rew4, ahangar_rew5;
  Ref<Object> assassin_rew1, assassin_rew2, assassin_rew3, assassin_rew4, assassin_rew5;
  Ref<Object> poetry_rew1, poetry_rew2, poetry_rew3, poetry_rew4, poetry_rew5;
  Ref<Object> knight_rew1, knight_rew2, knight_rew3, knight_rew4;

  void start() override { OnStart(); }

  /// Draws the board and pays what has come due.
  void OnStart();

  EXPOSE(dodukbar, ahangarbar, assassinbar, poetrybar, knightbar, doduktxt, ahangartxt, assassintxt,
         poetrytxt, knighttxt, dodukdone, ahangardone, assassindone, poetrydone, doduk_rew1, doduk_rew2,
         doduk_rew3, doduk_rew4, doduk_rew5, ahangar_rew1, ahangar_rew2, ahangar_rew3, ahangar_rew4,
         ahangar_rew5, assassin_rew1, assassin_rew2, assassin_rew3, assassin_rew4, assassin_rew5, poetry_rew1,
         poetry_rew2, poetry_rew3, poetry_rew4, poetry_rew5, knight_rew1, knight_rew2, knight_rew3,
         knight_rew4, OnStart)
};

/// What a character of the new mode says over his head (`dial_newmode_shower`), by how often he has been
/// talked to: the poet and the knight tell their stories a step a talk.
class dial_newmode_shower : public Component {
 public:
  Ref<Text> text1, text2;
  std::string npctype;                    ///< Whose sign it is.
  int a = 0, b = 0, c = 0, d = 0, e = 0;  ///< The talks with the smith, assassin, doduk, poet and knight.

  void update() override;

  EXPOSE(text1, text2, npctype, a, b, c, d, e)
};

}  // namespace shabgard
