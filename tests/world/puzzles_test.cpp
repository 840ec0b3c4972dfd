/*
 * Solves puzzles by play and checks what they set off. The fixture puts a console at x 10 and a
 * door at x 20, and the puzzle's event list opens the door and adds 1 to the preference barmind.
 * Tests tap or steer, and read live component fields where the right moment or answer varies. A
 * count of 0 means still unsolved; expectSolvedOnce wants exactly 1 and then walks the hero
 * through the doorway. Calling set, directly or through open, has to come first, since it places
 * these objects and zeroes the count.
 */
#include "platform/ui/image.h"
#include "world/level_test.h"
#include "world/puzzles/combination_lock.h"
#include "world/puzzles/displays.h"
#include "world/puzzles/lock_pick.h"
#include "world/puzzles/timing_hack.h"

namespace shabgard {
namespace {

/// Each puzzle guards a door, and is solved with taps and the stick.
class Puzzle : public LevelTest {
 protected:
  static constexpr float kConsole = 10;
  static constexpr float kDoor = 20;

  // The parameters are spliced in right before the do list, so a non-empty string must end with a
  // comma, as "code: '407'," does.
  void set(const std::string& puzzle, const std::string& parameters = "") {
    place(concat("children:\n", "- {use: level/door, name: Gate, at: [20, 0]}\n",
                 "- {name: Tally, PREFS_SAVER: {model: m}}\n", "- {use: level/puzzles/", puzzle,
                 ", name: Puzzle, at: [10, 0], with: {", parameters,
                 " do: ['Gate:Animator.setBool open true', 'Tally:PREFS_SAVER.addProggression 1']}}"));
    play("pref int barmind 0");
  }
  void open(const std::string& puzzle, const std::string& parameters = "") {
    set(puzzle, parameters);
    walkTo(kConsole);
    play("tap Puzzle/Action\nwait 0.4");
  }
  void expectUnsolved() { play("expect pref int barmind == 0"); }
  // The wait gives a second, unwanted count time to show. walkTo also returns when he is held up,
  // so it is the position check that tells an open door from a shut one.
  void expectSolvedOnce() {
    play("wait 1.5\nexpect pref int barmind == 1");
    walkTo(kDoor + 10);
    EXPECT_GT(hero().position().x, kDoor);
  }
  template <class Test>
  void waitFor(Test test) {
    for (int frame = 0; frame < 600 && !test(); ++frame) frames(1);
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_TRUE(test());
  }
};

TEST_F(Puzzle, ClosingOneFreesTheHeroButNotTheDoor) {
  open("keypad");
  play("key back\nwait 0.3");
  // The target is beyond the door, so the walk ends by running out of its 600 frames, with him
  // held about 3 units short of the door.
  walkTo(kDoor + 10);
  EXPECT_NEAR(hero().position().x, kDoor - 3, 1);
}

TEST_F(Puzzle, TimingHack) {
  open("hack");
  hack_manager& hack = *find<hack_manager>();
  // Letting go after 0.2 s is too early: the first stage stays undone and its bar drops back to
  // empty.
  play(
      "hold Hold\nwait 0.2\nrelease\nexpect hack_manager.first == false\nexpect hack_manager.fill1.fill == "
      "0");

  for (const auto& [bar, low] : {std::pair{hack.fill1.get(), hack.fill1_low},
                                 {hack.fill2.get(), hack.fill2_low},
                                 {hack.fill3.get(), hack.fill3_low}}) {
    expectUnsolved();
    play("hold Hold");
    // Released on the first frame at or above the lower bound, which leaves the most room below
    // any upper one.
    waitFor([&] { return bar->fill >= low; });
    play("release");
  }
  play("expect hack_manager.ending == true");
  expectSolvedOnce();
}

TEST_F(Puzzle, AFinishedHackEndsOnlyOnce) {
  // All three stages start as done, so the first tap already ends the hack and the second must add
  // nothing.
  place(R"({Canvas: {order: 9}, children: [{name: Pad, PREFS_SAVER: {model: m}, Image: {},
            hack_manager: {first: true, second: true, third: true, END: [PREFS_SAVER.addProggression 1]}}]})");
  play("pref int barmind 0\nwait 0.1\ntap Pad\ntap Pad\nexpect pref int barmind == 1");
}

TEST_F(Puzzle, CombinationLockTakesItsAnswerFromTheBoard) {
  place("use: level/puzzles/code-board");
  open("combination");
  const random_num_puzzle& board = *find<random_num_puzzle>();
  // Dials wrap around: one step down from 0 shows 9, and one step up brings back 0.
  play("tap Dial1/Down\nexpect lockmanager.lock1txt.text == \"9\"\ntap Dial1/Up\nexpect lockmanager.a == 0");
  for (int turn = 0; turn < board.a; ++turn) play("tap Dial1/Up");
  for (int turn = 0; turn < board.b; ++turn) play("tap Dial2/Up");
  // Turning down from 0 stops one digit past the answer: for c = 4, five steps down give 5. The
  // first try therefore fails, and one more step down gives 4.
  for (int turn = 0; turn < 9 - board.c; ++turn) play("tap Dial3/Down");
  play("tap Try");
  expectUnsolved();
  play("tap Dial3/Down\ntap Try");
  expectSolvedOnce();
}

TEST_F(Puzzle, LockPickLosesAPinOnAMiss) {
  open("lock-pick");
  lockpickmanager& lock = *find<lockpickmanager>();
  const auto strikeBetween = [&](const Ref<Object>& pin, float low, float high) {
    waitFor([&] { return pin->localPosition().y > low && pin->localPosition().y < high; });
    play("tap Strike");
  };
  const float start = lock.lockpick->localPosition().x;
  strikeBetween(lock.lockgreen1, 200, 300);
  EXPECT_EQ(lock.lockpick->localPosition().x, start + 164);
  // The second pin is struck too high, which sends the pick back to its starting x and takes away
  // the progress on the first pin.
  strikeBetween(lock.lockgreen2, 450, 600);
  EXPECT_EQ(lock.lockpick->localPosition().x, start);
  EXPECT_TRUE(lock.basegreen[0]->active());

  // After the miss all four pins have to be struck again, in order from the first.
  for (const auto& pin : {lock.lockgreen1, lock.lockgreen2, lock.lockgreen3, lock.lockgreen4}) {
    expectUnsolved();
    strikeBetween(pin, 200, 300);
  }
  expectSolvedOnce();
}

TEST_F(Puzzle, Keypad) {
  open("keypad", "code: '407',");
  // The fourth digit is dropped once three are in, so 4, 0, 8, 7 leaves 408. Enter on a wrong code
  // empties the display, and Clear removes the stray 1 before the right code is typed.
  play(R"(
    tap Key4
    tap Key0
    tap Key8
    tap Key7
    expect KEYLOCK_DIGIT.answer == "408"
    tap Keys/Enter
    expect KEYLOCK_DIGIT.showtxt.text == ""
    tap Key1
    tap Keys/Clear
    tap Key4
    tap Key0
    tap Key7)");
  expectUnsolved();
  // Clear after the right code must not wipe the message that the door has opened.
  play("tap Keys/Enter\ntap Keys/Clear\nexpect text \"در باز شد\"");
  expectSolvedOnce();
}

TEST_F(Puzzle, SymbolsCycleUntilTheyMatchTheRiddle) {
  open("symbols");
  // The solution is two taps on the first display, one on the second and three on the third; here
  // the third is one short. There is no confirming tap, so the last change alone solves it.
  play("tap Display3\ntap Display1\ntap Display1\ntap Display2\ntap Display3");
  expectUnsolved();
  play("tap Display3");
  expectSolvedOnce();
}

TEST_F(Puzzle, DialMustBeLeftOnTheMark) {
  play("pref string difficulty \"ez\"");
  set("dial");
  walkTo(2);
  play("wait 8\nexpect onenterchangepos.MN == 65");  // a whole turn, across the mark
  expectUnsolved();
  const onenterchangepos& dial = *find<onenterchangepos>();
  waitFor([&] { return dial.holder > 66 && dial.holder < 72; });
  walkTo(10);
  expectSolvedOnce();
}

TEST_F(Puzzle, FiveLettersAreReadInTurn) {
  play("pref int rostapuzzle 5");  // from an earlier play
  set("letters",
      "places: [{at: [0, 0], text: a}, {at: [-20, 0], text: b}, {at: [0, 0], text: c},"
      "{at: [-20, 0], text: d}, {at: [0, 0], text: e}],");
  // The letters' places are relative to the puzzle at x 10, so 0 and -20 become x 10 and -10. The
  // stale 5 stored above must not count as letters already read.
  for (const float x : {10, -10, 10, -10, 10}) {
    expectUnsolved();
    walkTo(x);
  }
  expectSolvedOnce();
}

}  // namespace
}  // namespace shabgard
