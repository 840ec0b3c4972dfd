#pragma once

#include <optional>
#include <string>

namespace shabgard::server {

class Database;

/// Who may log in, and who has. Passwords are kept as Argon2id hashes and session tokens as plain hashes,
/// so a copy of the database logs nobody in.
class Accounts {
 public:
  explicit Accounts(Database& database);

  /// False if the name is taken.
  bool create(const std::string& name, const std::string& password, const std::string& email);
  /// A new session token, if the password is the account's.
  std::optional<std::string> logIn(const std::string& name, const std::string& password);
  bool isSessionOf(const std::string& token, const std::string& name);

 private:
  Database& database_;
};

}  // namespace shabgard::server
