#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Text;

/// Builds the camp when its scene starts: each building as the model of its level, the decorations that
/// the player chose, the secret balls that he has found, and the totals of the card duel.
class CAMPMANAGER : public Component {
 public:
  // Nine models a building, one for each level, and the places where they stand.
  List<Template> MAINHALLCAMP, AHANGARCAMP, KHAYATCAMP, HUNTERCAMP, MAGICCAMP;
  Ref<Object> parenthall, parentahangar, parentkhayat, parenthunter, parentmagic;
  /// The model that stands now, found by its tag.
  Ref<Object> halltag, ahangartag, khayattag, huntertag, magictag;
  int MAINHALL = 0, BLACKSMITH = 0, Tailor = 0, HUNTER = 0, MAGIC = 0;  ///< The levels as last read.

  /// Each decoration place's variants; the third place has its own.
  Ref<Object> tazinpl1_0, tazinpl1_1, tazinpl1_2, tazinpl1_3, tazinpl1_4, tazinpl1_5, tazinpl1_6;
  Ref<Object> tazinpl2_0, tazinpl2_1, tazinpl2_2, tazinpl2_3, tazinpl2_4, tazinpl2_5, tazinpl2_6;
  List<Ref<Object>> tazinpl3;

  Ref<Object> ball0, ball1, ball2, ball3, ball4, ball5, ball6, ball7;  ///< Light up once found.
  Ref<Object> reward;  ///< Takes its colour once all eight are found.
  int a = 0;           ///< The balls lit.
  Ref<Text> kavehwin, yavarwin;
  int wincard = 0, losecard = 0;

  void start() override;

  void CAMPLVLSTART();
  void CAMPLVLUPHALL();
  void CAMPLVLUPAHANGAR();
  void CAMPLVLUPKHAYAT();
  void CAMPLVLUPHUNTER();
  void CAMPLVLUPMAGIC();
  void CAMP_RESETHALL();
  void CAMP_RESETBLACKSMITH();
  void CAMP_RESETKHAYAT();
  void CAMP_RESETHUNTER();
  void CAMP_RESETMAGIC();
  /// The secret balls and the duel's totals.
  void INCAMPEVENT();
  void CAMP_TAZINPLACE1();
  void CAMP_TAZINPLACE2();
  void CAMP_TAZINPLACE3();

  EXPOSE(MAINHALLCAMP, AHANGARCAMP, KHAYATCAMP, HUNTERCAMP, MAGICCAMP, parenthall, parentahangar,
         parentkhayat, parenthunter, parentmagic, halltag, ahangartag, khayattag, huntertag, magictag,
         MAINHALL, BLACKSMITH, Tailor, HUNTER, MAGIC, tazinpl1_0, tazinpl1_1, tazinpl1_2, tazinpl1_3,
         tazinpl1_4, tazinpl1_5, tazinpl1_6, tazinpl2_0, tazinpl2_1, tazinpl2_2, tazinpl2_3, tazinpl2_4,
         tazinpl2_5, tazinpl2_6, tazinpl3, ball0, ball1, ball2, ball3, ball4, ball5, ball6, ball7, reward, a,
         kavehwin, yavarwin, wincard, losecard, CAMPLVLSTART, CAMPLVLUPHALL, CAMPLVLUPAHANGAR,
         CAMPLVLUPKHAYAT, CAMPLVLUPHUNTER, CAMPLVLUPMAGIC, CAMP_RESETHALL, CAMP_RESETBLACKSMITH,
         CAMP_RESETKHAYAT, CAMP_RESETHUNTER, CAMP_RESETMAGIC, INCAMPEVENT, CAMP_TAZINPLACE1, CAMP_TAZINPLACE2,
         CAMP_TAZINPLACE3)

 private:
  struct Building;
  static const Building kHall, kBlacksmith, kTailor, kHunter, kMagic;
  void raise(const Building& building);
  void reset(const Building& building);
  void drawPlace(std::initializer_list<Ref<Object>*> variants, int chosen);
};

/// Shows the camp of the story's present stage, the side missions that it has opened and the rewards of
/// the event tracks.
class BaseLevelLoader : public Component {
 public:
  List<Ref<Object>> LEVELBASE;    ///< The camp at stages 0 to 7.
  List<Ref<Object>> SIDEMISSION;  ///< The ways into side missions 1 to 4.
  List<Ref<Object>> Secret;       ///< The rewards of event tracks 1 and 2.

  void start() override;
  void sidemission_check();

  EXPOSE(LEVELBASE, SIDEMISSION, Secret, sidemission_check)
};

}  // namespace shabgard
