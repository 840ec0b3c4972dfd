/*
 * Runs the camp's building screens: it shows stored materials and levels, offers the next upgrade,
 * and carries it out. Costs come from content tables, which are read once and kept. `upgrade` is
 * the shared path: it tests the step, spends the materials, stores the new level, then calls
 * `afterStep`, `materialneed` and `rebuild`, in which the buildings differ. The hall is gated by
 * the levels of the other buildings, and the challenge buildings by kill counts, both through the
 * fill of a bar. The quest giver stands apart, with a single step of its own.
 */
#include "progression/camp/buildings.h"

#include <map>
#include <vector>

#include "keys/rewards.h"
#include "keys/world.h"
#include "platform/audio/sound.h"
#include "platform/content/sentences.h"
#include "platform/content/table.h"
#include "platform/core/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/camp/camp_manager.h"
#include "rewards/purses/spending.h"

namespace shabgard {

namespace {

/// Reads the camp's materials and the hall's level into a screen's counters, and shows them on its texts.
template <class Screen>
void showMaterials(Screen& screen) {
  // Works on any screen that has fields of these names, which is how the camp buildings and the
  // quest giver share it.
  screen.woodcounter = prefs().get(keys::wood);
  screen.clotcounter = prefs().get(keys::cloth);
  screen.stonecounter = prefs().get(keys::stone);
  screen.hallcounter = prefs().get(keys::mainHall);
  screen.wood->setText(screen.woodcounter);
  screen.cloth->setText(screen.clotcounter);
  screen.stone->setText(screen.stonecounter);
  screen.mainhall->setText(screen.hallcounter);
}

/// The steps of one building, from the table that the building screens show too.
std::span<const CampStep> stepsOf(std::string_view building) {
  // Static, because the spans handed out point into the map built from it; neither changes after
  // the first call.
  static const List<CampStep> kSteps = table<CampStep>("progression/camp-steps");
  static const auto byBuilding = [] {
    std::map<std::string, std::vector<CampStep>, std::less<>> steps;
    for (const CampStep& step : kSteps) {
      std::vector<CampStep>& of = steps[step.building];
      // Steps are filed by the level they start from, so the table's rows may come in any order. A
      // row from level 3 makes room for 4 entries; a level without a row keeps an empty step, and
      // a repeated one takes the later row.
      if (step.from >= static_cast<int>(of.size())) of.resize(step.from + 1);
      of[step.from] = step;
    }
    return steps;
  }();
  const auto found = byBuilding.find(building);
  // A building the table doesn't name has an empty span, which `upgrade` turns away by its size.
  return found == byBuilding.end() ? std::span<const CampStep>{} : std::span<const CampStep>(found->second);
}

using Challenge = ChallengeBuilding::Challenge;

// Matches the seven counters behind `ChallengeBuilding::counted`.
constexpr int kChallengedLevels = 7;  ///< Levels 1 to 7 of a building that challenges.

/// One row of the table of the camp's kill challenges.
struct CampTask {
  std::string building;  ///< hunter or magic.
  int level = 0;         ///< The building's level, 1 to 7, that the task belongs to.
  int target = 0;
  bool everyKill = false;  ///< It counts every kill, not the building's own counter.
  std::string text;        ///< With {n} where the target goes.

  EXPOSE(building, level, target, everyKill, text)
};

/// The kill challenges of one building, by its level, from the table that holds their words and targets.
std::span<const Challenge> challengesOf(std::string_view building, const IntKey& levelKey) {
  static const List<CampTask> kTasks = table<CampTask>("progression/camp-tasks");
  // Filled on the first call for each building, so `levelKey` matters only then. Adding a building
  // to the map does not move the others, so spans given out earlier stay good.
  static std::map<std::string, std::vector<Challenge>, std::less<>> byBuilding;
  auto found = byBuilding.find(building);
  if (found == byBuilding.end()) {
    std::vector<Challenge> challenges;
    for (const CampTask& task : kTasks) {
      if (task.building != building) continue;
      // A building's rows must come in level order, since a challenge is later found by its place:
      // level 1 at index 0. Rows of other buildings may stand between them.
      if (task.level != static_cast<int>(challenges.size()) + 1)
        throw ContentError(concat("tables/progression/camp-tasks.yaml: the ", building, "'s task of level ",
                                  task.level, " comes where its level ",
                                  static_cast<int>(challenges.size()) + 1, " was due"));
      std::string words = task.text;
      // Only the first {n} is replaced: "Kill {n} wolves" with a target of 20 becomes "Kill 20
      // wolves".
      if (const auto slot = words.find("{n}"); slot != std::string::npos)
        words.replace(slot, 3, toText(task.target));
      // `words` is a copy, so the table row keeps its {n}.
      challenges.push_back({task.everyKill ? keys::kills : keys::challengeKills(levelKey, task.level),
                            task.target, std::move(words)});
    }
    // `start` fills one counter for each challenge, and there are just seven. Since the throw
    // comes before the list is stored, a later call checks the table again.
    if (std::ssize(challenges) != kChallengedLevels)
      throw ContentError(concat("tables/progression/camp-tasks.yaml: the ", building, " has ",
                                static_cast<int>(challenges.size()), " tasks, not ", kChallengedLevels));
    found = byBuilding.emplace(std::string(building), std::move(challenges)).first;
  }
  return found->second;
}

/// How high each other building may stand at a hall level, and what each counts for in the hall's progress.
struct HallTargets {
  int blacksmith, tailor, hunter, magic;  ///< 0: not counted.
  float weight, magicWeight;
};
// The index is the hall's level. The weights of a row add up to slightly more than 1 where they
// can't make it exactly: 3 × 0.35 = 1.05 at level 3, and 3 × 0.25 + 0.26 = 1.01 at level 5. One
// missing building keeps the sum below 1, at 0.70 or 0.76 at most. The empty rows at both ends
// count nothing.
constexpr HallTargets kHallTargets[] = {
    {},
    {1, 1, 0, 0, 0.5f, 0},
    {2, 2, 0, 0, 0.5f, 0},
    {3, 3, 2, 0, 0.35f, 0},
    {4, 4, 3, 0, 0.35f, 0},
    {4, 5, 4, 2, 0.25f, 0.26f},
    {5, 5, 5, 4, 0.25f, 0.26f},
    {7, 7, 7, 6, 0.25f, 0.26f},
    {},
};

// The camp's skill rewards, and the magic house's level that grants each.
struct SkillReward {
  int reward, level;
};
constexpr SkillReward kSkillRewards[] = {{1, 3}, {2, 6}, {3, 6}, {4, 6}, {5, 8}};

}  // namespace

// ---- The family ----

Ref<Object>& CampBuilding::button(int from) {
  // Indexed by the level the step starts from, 0 to 7, with no check of the range; callers keep to
  // it.
  Ref<Object>* buttons[] = {&CAMPUPBTN0, &CAMPUPBTN1, &CAMPUPBTN2, &CAMPUPBTN3,
                            &CAMPUPBTN4, &CAMPUPBTN5, &CAMPUPBTN6, &CAMPUPBTN7};
  return *buttons[from];
}

Ref<Object>& CampBuilding::rewardMarker(int from) {
  Ref<Object>* markers[] = {&rew0, &rew1, &rew2, &rew3, &rew4, &rew5, &rew6, &rew7};
  return *markers[from];
}

Ref<Object>& CampBuilding::needs(int to) {
  // Indexed by the level the step leads to, so it starts at 1: `needs(1)` is `matneedTO1`.
  Ref<Object>* panels[] = {&matneedTO1, &matneedTO2, &matneedTO3, &matneedTO4,
                           &matneedTO5, &matneedTO6, &matneedTO7, &matneedTO8};
  return *panels[to - 1];
}

void CampBuilding::showOnly(Ref<Object>& (CampBuilding::*family)(int), int first, int last, int shown) {
  // Goes through one of the accessors above for each index. A `shown` outside first to last, such
  // as -1, hides them all.
  for (int i = first; i <= last; ++i) (this->*family)(i)->setActive(i == shown);
}

void CampBuilding::showCounts() { showMaterials(*this); }

void CampBuilding::update() {
  showCounts();
  const int at = level();
  // The range is tested before `readyFor`. At the top level or outside the range, -1 hides every
  // button.
  const bool offered = at >= 0 && at < kTopLevel && readyFor(at);
  showOnly(&CampBuilding::button, 0, kTopLevel - 1, offered ? at : -1);
}

void CampBuilding::materialneed() {
  const int at = level();
  SATH->setText(at);
  // At level 3 the panel for level 4 is shown. At level 0 the panels are left as they are.
  if (at >= 1 && at < kTopLevel) showOnly(&CampBuilding::needs, 1, kTopLevel, at + 1);
  if (at == kTopLevel) showOnly(&CampBuilding::needs, 1, kTopLevel, -1);
}

void CampBuilding::rewardshower() {
  const int at = level();
  if (at < 1 || at > kTopLevel) return;
  // Shows a marker for each step already taken: level 3 shows markers 0, 1 and 2. None is hidden
  // here.
  for (int from = 0; from < at; ++from) rewardMarker(from)->show();
}

bool CampBuilding::affords(const CampStep& step) const {
  // The hall's level is a condition, not a price; `upgrade` spends only the three materials.
  return woodcounter >= step.wood && clotcounter >= step.cloth && stonecounter >= step.stone &&
         hallcounter >= step.hall;
}

void CampBuilding::upgrade(int from) {
  const std::span<const CampStep> table = steps();
  // Guards the index below, as `from` comes from the caller and the table may hold fewer steps.
  if (from < 0 || from >= static_cast<int>(table.size())) return;
  const CampStep& step = table[from];
  // The counters are last frame's; the purses are tested again as they are stored.
  const bool taken = level() == from && readyFor(from) && affords(step) &&
                     spend({{keys::wood, step.wood}, {keys::cloth, step.cloth}, {keys::stone, step.stone}});
  if (!taken) {
    NOTDONE->play();
    DONE->stop();
    return;
  }
  // The level is stored before the calls below, which read it again to show the new state.
  prefs().set(levelKey(), from + 1);
  if (!step.flag.empty()) prefs().setFlag(FlagKey{step.flag}.marked("-"));
  if (step.coins) prefs().add(keys::campCoins, step.coins);
  DONE->play();
  NOTDONE->stop();
  showCounts();
  // Comes before `materialneed`: a challenge building empties its bar here, and `materialneed`
  // then fills it for the new level. The other way round, the new level's progress would be wiped.
  afterStep();
  materialneed();
  // The camp manager may be absent; the upgrade stands without it.
  if (auto* camp = find<CAMPMANAGER>()) rebuild(*camp);
}

std::span<const CampStep> blacksmith_camp::steps() const { return stepsOf("blacksmith"); }
void blacksmith_camp::rebuild(CAMPMANAGER& camp) const { camp.CAMP_RESETBLACKSMITH(); }

std::span<const CampStep> tailor_camp::steps() const { return stepsOf("tailor"); }
void tailor_camp::rebuild(CAMPMANAGER& camp) const { camp.CAMP_RESETKHAYAT(); }

// ---- The main hall ----

void mainhall_camp::start() {
  // The hall has no step from 0: its buttons and its targets begin at level 1.
  if (prefs().get(keys::mainHall) == 0) prefs().set(keys::mainHall, 1);
}

void mainhall_camp::update() {
  showCounts();
  // Shows the sum that `ONSTART` worked out. It is not counted again each frame, so another
  // building's rise shows after the next `ONSTART`.
  mainhall_LEVEL->setFill(adds);
  const int at = level();
  const bool offered = mainhall_LEVEL->fill >= 1 && at >= 1 && at < kTopLevel;
  showOnly(&CampBuilding::button, 1, kTopLevel - 1, offered ? at : -1);
}

void mainhall_camp::materialneed() {
  const int at = level();
  SATH->setText(at);
  // The panels begin at the one for level 2. At level 1 they are left as they are, and at the top
  // level all are hidden.
  if (at >= 2 && at <= kTopLevel) showOnly(&CampBuilding::needs, 2, kTopLevel, at == kTopLevel ? -1 : at + 1);
}

void mainhall_camp::ONSTART() {
  adds = 0;
  const int at = level();
  if (at >= 1 && at < kTopLevel) {
    const HallTargets& target = kHallTargets[at];
    const auto count = [&](const IntKey& building, int wanted, float weight) {
      // A building counts only while it stands exactly at its target. At hall level 5, blacksmith
      // 4, tailor 5 and hunter 4 with the magic house at 1 give 0.75; with it at 2 they give 1.01,
      // and the button appears.
      if (wanted > 0 && prefs().get(building) == wanted) adds += weight;
    };
    count(keys::blacksmith, target.blacksmith, target.weight);
    count(keys::tailor, target.tailor, target.weight);
    count(keys::hunter, target.hunter, target.weight);
    count(keys::magicHouse, target.magic, target.magicWeight);
  }
  materialneed();
}

std::span<const CampStep> mainhall_camp::steps() const { return stepsOf("hall"); }

void mainhall_camp::afterStep() {
  adds = 0;
  // The stored level is already the new one, so this counts against the next row of targets and
  // the bar starts over.
  ONSTART();
  // Runs only on the step from 1 to 2.
  if (level() == 2) {
    if (auto* camp = find<CAMPMANAGER>()) camp->INCAMPEVENT();
  }
}

void mainhall_camp::rebuild(CAMPMANAGER& camp) const { camp.CAMP_RESETHALL(); }

// ---- The buildings with kill challenges ----

int& ChallengeBuilding::counted(int level) {
  // Level 1 is the first counter; the level must be 1 to 7, as nothing checks it here.
  int* counters[] = {&ch1k, &ch2k, &ch3k, &ch4k, &ch5k, &ch6k, &ch7k};
  return *counters[level - 1];
}

void ChallengeBuilding::start() {
  const std::span<const Challenge> all = challenges();
  // The kill counts are read once, here, and `materialneed` uses these copies. They must be filled
  // before it runs.
  for (int at = 1; at <= static_cast<int>(all.size()); ++at) counted(at) = prefs().get(all[at - 1].counter);
  materialneed();
}

void ChallengeBuilding::materialneed() {
  const int at = level();
  SATH->setText(at);
  // Level 0 and the top level have no challenge, so the bar is hidden there.
  const bool challenged = at >= 1 && at < kTopLevel;
  CH1_LEVEL->object().setActive(challenged);
  if (challenged) {
    const Challenge& challenge = challenges()[at - 1];
    const FlagKey begun = keys::challengeBegun(levelKey(), at);
    // Set the first time the challenge is shown and left alone afterwards.
    if (!prefs().isSet(begun)) prefs().setFlag(begun);
    // With 15 kills of 20 the bar stands at 0.75. The casts keep the division from being one of
    // whole numbers.
    CH1_LEVEL->setFill(static_cast<float>(counted(at)) / static_cast<float>(challenge.target));
    pictxt->setText(challenge.task);
    showOnly(&CampBuilding::needs, 1, kTopLevel, at + 1);
  }
  if (at == kTopLevel) {
    pictxt->setText(sentence("progression/texts", "topLevelReached"));
    showOnly(&CampBuilding::needs, 1, kTopLevel, -1);
  }
}

bool ChallengeBuilding::readyFor(int from) const {
  // The first step needs no challenge. After that the bar itself is the test, so `materialneed`
  // must have filled it for the present level.
  return from == 0 || (from < kTopLevel && CH1_LEVEL->fill >= 1);
}

// Keeps the finished challenge's full bar from counting for the next step.
void ChallengeBuilding::afterStep() { CH1_LEVEL->setFill(0); }

std::span<const CampStep> hunter_camp::steps() const { return stepsOf("hunter"); }
std::span<const Challenge> hunter_camp::challenges() const { return challengesOf("hunter", keys::hunter); }
void hunter_camp::rebuild(CAMPMANAGER& camp) const { camp.CAMP_RESETHUNTER(); }

void magic_camp::start() {
  const int at = level();
  for (const SkillReward& reward : kSkillRewards) {
    // Every reward reached so far is flagged again at each start, so one earned by an upgrade is
    // set at the next start. Level 6 sets rewards 1 to 4; reward 5 waits for level 8.
    if (at >= reward.level) prefs().setFlag(keys::campSkillReward(reward.reward));
  }
  // The base start still has to run, as it loads the kill counts and fills the screen.
  ChallengeBuilding::start();
}

std::span<const CampStep> magic_camp::steps() const { return stepsOf("magic"); }
std::span<const Challenge> magic_camp::challenges() const { return challengesOf("magic", keys::magicHouse); }
void magic_camp::rebuild(CAMPMANAGER& camp) const { camp.CAMP_RESETMAGIC(); }

// ---- The quest giver ----

void quest_giver::Onstart() {
  showMaterials(*this);
  const bool built = prefs().get(keys::questGiver) >= 1;
  // The first two objects stand for the unbuilt state and the last two for the built one, which
  // are shown here but not hidden.
  building[0]->setActive(!built);
  building[1]->setActive(!built);
  if (built) {
    building[2]->show();
    building[3]->show();
  }
}

void quest_giver::LVL0TO1() {
  // Fixed here rather than read from the steps table: 400 wood, 300 cloth, 200 stone and a hall at
  // level 2, for 15 camp coins.
  static const CampStep kStep{.wood = 400, .cloth = 300, .stone = 200, .hall = 2, .coins = 15};
  const bool taken =
      prefs().get(keys::questGiver) < 1 && woodcounter >= kStep.wood && clotcounter >= kStep.cloth &&
      stonecounter >= kStep.stone && hallcounter >= kStep.hall &&
      spend({{keys::wood, kStep.wood}, {keys::cloth, kStep.cloth}, {keys::stone, kStep.stone}});
  if (!taken) {
    NOTDONE->play();
    return;
  }
  prefs().add(keys::campCoins, kStep.coins);
  prefs().set(keys::questGiver, 1);
  DONE->play();
  // Reads the materials left after the payment and switches to the built state.
  Onstart();
}

}  // namespace shabgard
