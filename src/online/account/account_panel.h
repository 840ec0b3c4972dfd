#pragma once

#include "online/protocol/endpoints.h"
#include "platform/net/web.h"
#include "platform/scene/component.h"

namespace shabgard {

class Input;
class Text;

/// The account panel: signs up, logs in and logs out. A login stores the name in `user`, which every online
/// feature goes by, and has the account's progress restored.
class Login_check : public Component {
 public:
  Ref<Object> logininfo;  ///< Shown after a login.

  // The login form, its message line, and the values last taken from it.
  Ref<Input> userInput, passInput;
  Ref<Text> message;
  std::string username, password;
  std::string url = serverAddress(protocol::kLoginPath);

  // The same for signing up, which asks for password and e-mail twice.
  Ref<Input> SuserInput, SpassInput, SpassInput2, SemailInput, SemailInput2;
  Ref<Text> smessage;
  std::string Susername, Spassword, Spassword2, Semail, Semail2;
  std::string Surl = serverAddress(protocol::kSignUpPath);

  /// Logs in from the login form.
  void login_btn() { logInFrom(*userInput, *passInput); }
  /// Checks the sign-up form and signs up.
  void signup_btn();
  /// Logs in from the sign-up form.
  void Onsignup_login() { logInFrom(*SuserInput, *SpassInput); }
  void LogOut();
  /// Empties both message lines.
  void clearmsg();

  /// Post the values last taken.
  void login();
  void signup();

  EXPOSE(logininfo, userInput, passInput, message, username, password, url, SuserInput, SpassInput,
         SpassInput2, SemailInput, SemailInput2, smessage, Susername, Spassword, Spassword2, Semail, Semail2,
         Surl, login_btn, signup_btn, Onsignup_login, LogOut, clearmsg, login, signup)

 private:
  void logInFrom(const Input& name, const Input& secret);
  void signIn(const std::string& name);
  /// The name in `online/texts` of the first thing that is wrong with the sign-up values, if any is.
  const char* signUpFault() const;
};

}  // namespace shabgard
