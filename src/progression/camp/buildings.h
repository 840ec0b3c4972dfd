#pragma once

#include <span>

#include "keys/progression.h"
#include "platform/core/strings.h"
#include "platform/scene/component.h"
#include "platform/store/preferences.h"
#include "progression/operation_names.h"

namespace shabgard {

class CAMPMANAGER;
class Image;
class Sound;
class Text;

/// One upgrade step of a camp building: the materials that it takes, the hall level that it needs, and
/// what it gives beside the new level.
struct CampStep {
  std::string building;  ///< hall, blacksmith, tailor, hunter or magic.
  int from = 0;          ///< The level that it starts from.
  int wood = 0, cloth = 0, stone = 0;
  int hall = 0;      ///< The main hall's level that it needs; the hall's own steps need none.
  std::string flag;  ///< A camp reward flag that it sets, or none.
  int coins = 0;     ///< Or coins of the second purse that it pays.

  EXPOSE(building, from, wood, cloth, stone, hall, flag, coins)
};

/// What every building screen of the camp shares: the materials and the hall level, the button of the step
/// from the building's present level, the panel of what that step needs, and the markers of the rewards
/// taken. A step is taken only from the level that the building stands at, so no earlier one is paid twice.
class CampBuilding : public Component {
 public:
  Ref<Text> SATH;  ///< The building's level.
  Ref<Sound> DONE, NOTDONE;
  int woodcounter = 0, clotcounter = 0, stonecounter = 0, hallcounter = 0;  ///< As of the last frame.
  Ref<Text> wood, cloth, stone, mainhall;
  Ref<Object> CAMPUPBTN0, CAMPUPBTN1, CAMPUPBTN2, CAMPUPBTN3, CAMPUPBTN4, CAMPUPBTN5, CAMPUPBTN6, CAMPUPBTN7;
  Ref<Object> rew0, rew1, rew2, rew3, rew4, rew5, rew6, rew7;
  Ref<Object> matneedTO1, matneedTO2, matneedTO3, matneedTO4, matneedTO5, matneedTO6, matneedTO7, matneedTO8;

  void start() override { materialneed(); }
  void update() override;

  /// Shows the level and the panel of the next step.
  virtual void materialneed();
  /// Shows the markers of the steps taken.
  void rewardshower();

  template <int From>
  void stepFrom() {
    upgrade(From);
  }

  template <class Self, class Visitor>
  static void expose(Visitor& visitor) {
    EXPOSE_EACH_(SATH, DONE, NOTDONE, woodcounter, clotcounter, stonecounter, hallcounter, wood, cloth, stone,
                 mainhall, CAMPUPBTN0, CAMPUPBTN1, CAMPUPBTN2, CAMPUPBTN3, CAMPUPBTN4, CAMPUPBTN5, CAMPUPBTN6,
                 CAMPUPBTN7, rew0, rew1, rew2, rew3, rew4, rew5, rew6, rew7, matneedTO1, matneedTO2,
                 matneedTO3, matneedTO4, matneedTO5, matneedTO6, matneedTO7, matneedTO8, materialneed,
                 rewardshower)
    static const auto names = numberedNames<8>([](int k) { return concat("LVL", k, "TO", k + 1); });
    forEachNumber<8>([&](auto k) {
      if (k >= Self::kFirstStep) visitor.template member<&Self::template stepFrom<k>>(names[k].c_str());
    });
  }

  static constexpr int kFirstStep = 0;
  static constexpr int kTopLevel = 8;

  // The numbered fields: the button and reward marker of the step from a level, the panel of a step's needs.
  Ref<Object>& button(int from);
  Ref<Object>& rewardMarker(int from);
  Ref<Object>& needs(int to);

 protected:
  int level() const { return prefs().get(levelKey()); }
  void showOnly(Ref<Object>& (CampBuilding::*family)(int), int first, int last, int shown);
  void showCounts();

  /// Pays and takes the step from level `from`, or tells the player that it cannot be taken.
  void upgrade(int from);
  /// Whether the step may be offered beside the materials: its challenge is done, say.
  virtual bool readyFor(int /*from*/) const { return true; }
  /// Called between the payment and the camp's new model.
  virtual void afterStep() {}

  virtual const IntKey& levelKey() const = 0;
  virtual std::span<const CampStep> steps() const = 0;  ///< Entry k is the step from level k.
  /// Puts the building's new model up in the camp.
  virtual void rebuild(CAMPMANAGER& camp) const = 0;

 private:
  bool affords(const CampStep& step) const;
};

/// The blacksmith. Its older gun shop opens from a button of its own on the screen.
class blacksmith_camp : public CampBuilding {
 protected:
  const IntKey& levelKey() const override { return keys::blacksmith; }
  std::span<const CampStep> steps() const override;
  void rebuild(CAMPMANAGER& camp) const override;
};

class tailor_camp : public CampBuilding {
 protected:
  const IntKey& levelKey() const override { return keys::tailor; }
  std::span<const CampStep> steps() const override;
  void rebuild(CAMPMANAGER& camp) const override;
};

/// The main hall, which bounds every other building. Its own step is offered once the hall progress is
/// full: every other building stands as high as the present hall allows.
class mainhall_camp : public CampBuilding {
 public:
  float adds = 0;             ///< The hall progress; full at 1.
  Ref<Image> mainhall_LEVEL;  ///< Its bar.

  void start() override;
  void update() override;
  void materialneed() override;
  /// Works out the hall progress.
  void ONSTART();

  template <class Self, class Visitor>
  static void expose(Visitor& visitor) {
    CampBuilding::expose<Self>(visitor);
    EXPOSE_EACH_(adds, mainhall_LEVEL, ONSTART)
  }

  static constexpr int kFirstStep = 1;

 protected:
  const IntKey& levelKey() const override { return keys::mainHall; }
  std::span<const CampStep> steps() const override;
  /// Only while the progress is full.
  bool readyFor(int /*from*/) const override { return adds >= 1; }
  void afterStep() override;
  void rebuild(CAMPMANAGER& camp) const override;
};

/// The hunter's lodge and the magic house: each level from 1 to 7 sets a kill challenge that must be done
/// before the next step is offered.
class ChallengeBuilding : public CampBuilding {
 public:
  int ch1k = 0, ch2k = 0, ch3k = 0, ch4k = 0, ch5k = 0, ch6k = 0, ch7k = 0;  ///< The counters, at the start.
  Ref<Image> CH1_LEVEL;                                                      ///< The challenge's bar.
  Ref<Text> pictxt;                                                          ///< What the challenge asks.

  void start() override;
  void materialneed() override;

  template <class Self, class Visitor>
  static void expose(Visitor& visitor) {
    CampBuilding::expose<Self>(visitor);
    EXPOSE_EACH_(ch1k, ch2k, ch3k, ch4k, ch5k, ch6k, ch7k, CH1_LEVEL, pictxt)
  }

  /// A level's challenge: its counter, its goal and its words.
  struct Challenge {
    IntKey counter;
    int target;
    std::string task;
  };

 protected:
  bool readyFor(int from) const override;
  void afterStep() override;
  virtual std::span<const Challenge> challenges() const = 0;  ///< Entry L - 1 is level L's.
  int& counted(int level);
};

class hunter_camp : public ChallengeBuilding {
 protected:
  const IntKey& levelKey() const override { return keys::hunter; }
  std::span<const CampStep> steps() const override;
  std::span<const Challenge> challenges() const override;
  void rebuild(CAMPMANAGER& camp) const override;
};

/// The magic house also grants the camp's skill rewards, by its level, each time its screen starts.
class magic_camp : public ChallengeBuilding {
 public:
  void start() override;

 protected:
  const IntKey& levelKey() const override { return keys::magicHouse; }
  std::span<const CampStep> steps() const override;
  std::span<const Challenge> challenges() const override;
  void rebuild(CAMPMANAGER& camp) const override;
};

/// The quest giver's house, built once for a share of all three materials.
class quest_giver : public Component {
 public:
  int woodcounter = 0, clotcounter = 0, stonecounter = 0, hallcounter = 0;  ///< As of the last `Onstart`.
  Ref<Text> wood, cloth, stone, mainhall;
  Ref<Sound> DONE, NOTDONE;
  List<Ref<Object>> building;  ///< The empty site twice, then the house twice.

  void start() override { Onstart(); }
  void Onstart();
  void LVL0TO1();

  EXPOSE(woodcounter, clotcounter, stonecounter, hallcounter, wood, cloth, stone, mainhall, DONE, NOTDONE,
         building, Onstart, LVL0TO1)
};

}  // namespace shabgard
