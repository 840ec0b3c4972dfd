#include "online/account/account_panel.h"
#include "online_test.h"
#include "platform/ui/text_input.h"

namespace shabgard {
namespace {

using namespace protocol;
using testing::HasSubstr;

class AccountTest : public OnlineTest {
 protected:
  AccountTest() { play("scene menu\nshow Login_check"); }

  void logIn(const std::string& name) {
    panel->userInput->text = name;
    panel->passInput->text = "secret";
    panel->login_btn();
  }
  void signUp(const std::array<const char*, 5>& values) {
    const Ref<Input> inputs[] = {panel->SuserInput, panel->SpassInput, panel->SpassInput2, panel->SemailInput,
                                 panel->SemailInput2};
    for (size_t i = 0; i < values.size(); ++i) inputs[i]->text = values[i];
    panel->signup_btn();
    frames(1);
  }

  Ref<Login_check> panel;
  // Runs after the constructor, which has to load the scene before the panel can be found.
  void SetUp() override { panel = find<Login_check>(); }
};

TEST_F(AccountTest, ASignUpIsCheckedInOrderBeforeItIsSent) {
  // Most rows break several rules at once, and the message tells which rule is checked first. Row
  // two has a short name and differing passwords too, yet the e-mails are reported, and their
  // comparison minds capitals. The name's length counts UTF-16 units: the three Persian letters
  // (six bytes) are too short, while two emoji make four units and pass.
  const std::pair<std::array<const char*, 5>, const char*> cases[] = {
      {{"abcd", "secret", "secret", "a@b.ir", ""}, "خالی"},
      {{"abc", "secret", "other", "a@b.ir", "A@b.ir"}, "ایمیل ها"},
      {{"abc", "secret", "other", "a@b.ir", "a@b.ir"}, "رمز عبور ها"},
      {{"abcd", "a@b.ir", "a@b.ir", "a@b.ir", "a@b.ir"}, "باایمیل"},
      {{"a@b.ir", "secret", "secret", "a@b.ir", "a@b.ir"}, "نام کاربری با ایمیل"},
      {{"secret", "secret", "secret", "a@b.ir", "a@b.ir"}, "با نام کاربری"},
      {{"زال", "12345", "12345", "a@b.ir", "a@b.ir"}, "چهار"},
      {{"abcd", "12345", "12345", "a@b.i", "a@b.i"}, "شیش"},
      {{"abcd", "secret", "secret", "a@b.i", "a@b.i"}, "کوتاه"},
      {{"😀😀", "secret", "secret", "a@b.ir", "a@b.ir"}, "taken"},
  };
  server.answer(kSignUpPath, {"taken"});
  for (const auto& [values, message] : cases) {
    signUp(values);
    EXPECT_THAT(panel->smessage->text, HasSubstr(message));
  }
  // Only the last row passes the local checks and reaches the server.
  EXPECT_EQ(server.calls(kSignUpPath).size(), 1u);
  EXPECT_EQ(text("user"), "n");
}

TEST_F(AccountTest, AFailedLoginSaysWhyAndSignsNobodyIn) {
  // Just the exact body "success" with a good status signs in: a trailing line break or status 500
  // spoils it. An empty body falls back to the status.
  const std::pair<StandInServer::Answer, const char*> cases[] = {
      {{"success\n"}, "success\n"}, {{"success", 500}, "success"}, {{"", 502}, "HTTP 502"}};
  for (const auto& [answer, message] : cases) {
    server.answer(kLoginPath, answer);
    logIn("rostam");
    frames(1);
    EXPECT_THAT(panel->message->text, HasSubstr(message));
    EXPECT_EQ(text("user"), "n");
  }
  server.answer(kLoginPath, {"x" + join(Values(50'000, "ش"), ' ')});
  logIn("rostam");
  frames(1);
  // The x is one byte and each letter with its space three, so 1 + 133 * 3 = 400 bytes are kept.
  // The next letter needs two bytes and must not appear by half.
  EXPECT_EQ(panel->message->text, "x" + join(Values(133, "ش"), ' ') + " ") << "cut between letters";

  logIn("");
  EXPECT_THAT(panel->message->text, HasSubstr("خالی"));
}

TEST_F(AccountTest, ALoginSignsInTheNameThatItPostedEvenIfThePanelHasClosed) {
  server.answer(kLoginPath, {"success"});
  server.hold(kLoginPath);
  logIn("rostam");
  // The first request has to be at the server before the answer changes, so that it is the one to
  // get "success".
  waitFor([&] { return !server.calls(kLoginPath).empty(); });
  server.answer(kLoginPath, {"wrong password"});
  logIn("sohrab");
  play("key back");
  ASSERT_FALSE(panel->object().active());
  server.release();
  frames(2);
  // The fields say sohrab by now, so the name must come from the request that succeeded. The
  // restore then asks for the same name.
  EXPECT_EQ(text("user"), "rostam");
  EXPECT_EQ(server.calls(kRestorePaths[0]).at(0).body, "username=rostam");
}

}  // namespace
}  // namespace shabgard
