/*
 * Restarts the game on a save that is broken or held by another copy, and checks the notice that
 * the player reads.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/store/preferences.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kSetAside =
    "فایل ذخیره‌ی بازی خراب بود و خوانده یا نوشته نمی‌شد.";
constexpr const char* kAlreadyOpen = "شبگرد همین حالا باز است.";

class SaveNoticeTest : public GameTest {
 protected:
  // Runs before the members are destroyed, so the game lets go of the save before its folder goes.
  ~SaveNoticeTest() override { restart(); }

  TemporaryFolder folder;
  const std::string save = folder.file("save.db");
};

TEST_F(SaveNoticeTest, APlayerWhoseSaveWasSetAsideIsToldOnceThatTheOldOneIsKept) {
  // The temporary stream closes at the end of this statement, so the whole file is written before
  // the restart opens it.
  std::ofstream(save) << std::string(5000, 'x');
  restart(save);
  play("wait 1.5");
  EXPECT_THAT(play("list texts"), HasSubstr(kSetAside));
  play("tap set-aside/Window/Buttons/Understood\nscene menu\nwait 1.5");
  EXPECT_THAT(play("list texts"), Not(HasSubstr(kSetAside)));
}

TEST_F(SaveNoticeTest, ASecondCopyOfTheGameSaysThatTheGameIsRunningAndOffersTheWayOut) {
  // Keeps the save open until the test ends.
  Preferences first(save);
  first.set(IntKey("coin_yb"), 261);
  ASSERT_TRUE(first.flush());
  restart(save);
  play("wait 1.5");
  EXPECT_THAT(play("list texts"), HasSubstr(kAlreadyOpen));
  EXPECT_THAT(play("list buttons"), HasSubstr("already-open/Window/Buttons/Leave"));
  // Had the second copy read the first one's save, this would be 261.
  play("expect pref int coin_yb == 0");
}

}  // namespace
}  // namespace shabgard
