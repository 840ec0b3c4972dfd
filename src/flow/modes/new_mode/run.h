#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Text;
namespace new_mode {
struct Character;
}

/// The run of the new mode (`newmode_mng`): an endless road through the forest, a piece added each time the
/// hero reaches the end of the last. Along it five characters can be talked to, each talk counted for good.
class newmode_mng : public Component {
 public:
  static constexpr int kChunks = 15;

  Ref<Object> deleter;  ///< The talk zone that opened the panel.
  Ref<Object> snd1;     ///< Its delayed event brings the music back.
  Ref<Object> snd1low;  ///< The music, quietly.
  Template ahangartalk, doduktalk, assassintalk, poetrytalk, knighttalk;  ///< The talks.
  Ref<Object> shoptalk;
  Ref<Text> highscoretxt, highscoretxt2, killscore, killscorebest;  ///< At the end of the run.
  Ref<Text> highscoretxt1;                                          ///< The best score, as the run starts.
  Ref<Object> pointer;                                              ///< The score display.
  Ref<Object> CR_Point;
  List<Template> ENVs;
  List<Ref<Object>> clone;
  int a = 0;  ///< The piece last drawn.
  Ref<Object> ui_ahangar, ui_ahangar_talk, ui_doduk, ui_assassin, ui_poetry, ui_knight;

  void start() override;
  void update() override;

  void ResetALL();
  /// Adds a piece of road where the last one ends.
  void Create_Env();
  void ending();

  void DO_AHANGARTALK() { talk("ahangar", ahangartalk); }
  void DO_DODUKTALK() { talk("doduk", doduktalk); }
  void DO_ASSASSINTALK() { talk("assassin", assassintalk); }
  void DO_KNIGHTTALK() { talk("knight", knighttalk); }
  void DO_POETRYTALK() { talk("poetry", poetrytalk); }
  /// The zone that opened the talk opens it no more in this run.
  void deleterdone();
  void DO_SHOP() { shoptalk->show(); }

  void ui_ahangarshower() { ui_ahangar->show(); }
  void ui_ahangarender() { ui_ahangar->hide(); }
  void ui_ahangartalkshower() { ui_ahangar_talk->show(); }
  void ui_ahangartalkender() { ui_ahangar_talk->hide(); }
  void ui_dodukshower() { ui_doduk->show(); }
  void ui_dodukender() { ui_doduk->hide(); }
  void ui_assassinshower() { ui_assassin->show(); }
  void ui_assassinender() { ui_assassin->hide(); }
  void ui_poetryshower() { ui_poetry->show(); }
  void ui_poetryender() { ui_poetry->hide(); }
  void ui_knightshower() { ui_knight->show(); }
  void ui_knightender() { ui_knight->hide(); }

  void audiolower() { snd1low->show(); }
  void audioupper();

  /// The panel of a zone's `npctype`.
  const Ref<Object>& panel(std::string_view npctype) const;

  EXPOSE(deleter, snd1, snd1low, ahangartalk, doduktalk, assassintalk, poetrytalk, knighttalk, shoptalk,
         highscoretxt, highscoretxt2, killscore, killscorebest, highscoretxt1, pointer, CR_Point, ENVs, clone,
         a, ui_ahangar, ui_ahangar_talk, ui_doduk, ui_assassin, ui_poetry, ui_knight, ResetALL, Create_Env,
         ending, DO_AHANGARTALK, DO_DODUKTALK, DO_ASSASSINTALK, DO_KNIGHTTALK, DO_POETRYTALK, deleterdone,
         DO_SHOP, ui_ahangarshower, ui_ahangarender, ui_ahangartalkshower, ui_ahangartalkender,
         ui_dodukshower, ui_dodukender, ui_assassinshower, ui_assassinender, ui_poetryshower, ui_poetryender,
         ui_knightshower, ui_knightender, audiolower, audioupper)

 private:
  void talk(std::string_view character, const Template& talk);
};

/// The end of a piece of road (`newmode_event`): the hero reaching it adds the next piece, once.
class newmode_event : public Component {
 public:
  void triggerBegin(Shape& other) override;
  EXPOSE()
};

/// A talk zone beside a character (`SIGN_NEWMODE`): opens his panel while he is not yet a friend.
class SIGN_NEWMODE : public Component {
 public:
  std::string
      npctype;  ///< "ahangar" (the smith's fire), "ahangar_talk", "assassin", "doduk", "poetry", "knight".
  Ref<Object> done_quest, notdone_quest;  ///< The marks over the character.

  void triggerBegin(Shape& other) override;
  void triggerEnd(Shape& other) override;

  /// Marks whether he is a friend yet, and quiets the music.
  void musicOFF();
  void musicON();

  EXPOSE(npctype, done_quest, notdone_quest, musicOFF, musicON)

 private:
  /// The count of the character he talks for, and the talks that make a friend; none for the smith's fire.
  const new_mode::Character* character() const;
};

}  // namespace shabgard
