/*
 * Runs the two forms of the account panel. A button copies its form's inputs into fields, which
 * are checked and then posted, and the reply's callback writes the outcome to a message line. A
 * successful sign-up goes straight on to a login with the name and password of the sign-up form. A
 * successful login ends in `signIn`, which stores the name and starts the restore.
 */
#include "online/account/account_panel.h"

#include "online/account/signed_in.h"
#include "online/backup/restore.h"
#include "online/errands.h"
#include "online/protocol/plain_text.h"
#include "online/protocol/record_format.h"
#include "online/protocol/replies.h"
#include "platform/content/sentences.h"
#include "platform/ui/text_input.h"

namespace shabgard {

using namespace protocol;

namespace {

constexpr Color kErrorRed = Color::hex(0xab4e51);
constexpr Color kSuccessGreen = Color::hex(0x70c668);

void say(Text& line, Color color, std::string_view text) {
  line.color = color;
  line.setText(shownPart(text));
}

std::string errorText(const Reply& reply) {
  return sentence("online/texts", "noConnection", {{"error", reply.error}});
}

}  // namespace

void Login_check::logInFrom(const Input& name, const Input& secret) {
  username = name.text;
  password = secret.text;
  if (username.empty() || password.empty()) {
    say(*message, kErrorRed, sentence("online/texts", "loginEmpty"));
  } else {
    login();
  }
}

void Login_check::login() {
  const Form form = {{kNameField, username}, {"password", password}};
  // The callback keeps its own copy of the name, because `username` may be overwritten before the
  // reply comes, and the name stored must be the one that was posted.
  Errands::ask(*this, url, form, [this, postedName = username](const Reply& reply) {
    if (reply.content() == kLoggedIn) {
      signIn(postedName);
    } else {
      // A failed reply that has a body shows that body; the connection error stands in only when
      // there is none.
      say(*message, kErrorRed, reply.failed() && reply.body.empty() ? errorText(reply) : reply.body);
    }
  });
}

// The name goes in first, because the restore does nothing while nobody is signed in and reads the
// account from `user`. The flag is set here too, so that the restore stays owed when no
// `getuserinfo` is found.
void Login_check::signIn(const std::string& name) {
  prefs().set(keys::user, name);
  prefs().setFlag(keys::restoreOwed);
  if (auto* restore = find<getuserinfo>()) restore->onlogin();
  say(*message, kSuccessGreen, sentence("online/texts", "loggedIn"));
  logininfo->show();
}

void Login_check::signup_btn() {
  Susername = SuserInput->text;
  Spassword = SpassInput->text;
  Spassword2 = SpassInput2->text;
  Semail = SemailInput->text;
  Semail2 = SemailInput2->text;
  if (const char* fault = signUpFault()) {
    say(*smessage, kErrorRed, sentence("online/texts", fault));
  } else {
    signup();
  }
}

// The order decides which fault is told: five empty fields also fail the comparisons and the
// length checks, but give `anyEmpty`. The result points to a string literal, so it outlives the
// array.
const char* Login_check::signUpFault() const {
  const bool anyEmpty =
      Susername.empty() || Spassword.empty() || Spassword2.empty() || Semail.empty() || Semail2.empty();
  const std::pair<bool, const char*> checks[] = {
      {anyEmpty, "anyEmpty"},
      {Semail != Semail2, "emailsDiffer"},
      {Spassword != Spassword2, "passwordsDiffer"},
      {Semail == Spassword, "passwordIsEmail"},
      {Semail == Susername, "nameIsEmail"},
      {Spassword == Susername, "passwordIsName"},
      {textLength(Susername) < kShortestName, "nameTooShort"},
      {textLength(Spassword) < kShortestPassword, "passwordTooShort"},
      {textLength(Semail) < kShortestEmail, "emailTooShort"},
  };
  for (const auto& [fails, text] : checks) {
    if (fails) return text;
  }
  return nullptr;
}

void Login_check::signup() {
  const Form form = {{kNameField, Susername}, {"password", Spassword}, {"email", Semail}};
  Errands::ask(*this, Surl, form, [this](const Reply& reply) {
    if (reply.content() == kSignedUp) {
      say(*smessage, kSuccessGreen, kSignedUp);
      Onsignup_login();
    } else {
      say(*smessage, kErrorRed, reply.failed() ? errorText(reply) : reply.body);
    }
  });
}

void Login_check::LogOut() {
  prefs().set(keys::user, kNobody);
  web().forgetCookies();
}

void Login_check::clearmsg() {
  message->setText("");
  smessage->setText("");
}

}  // namespace shabgard
