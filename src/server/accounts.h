#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/hashing_gate.h"
#include "server/limits.h"

namespace shabgard::server {

class Database;

/// Who may log in, and who has. Passwords are kept as Argon2id hashes and session tokens as plain hashes,
/// so a copy of the database logs nobody in.
class Accounts {
 public:
  Accounts(Database& database, const Limits& limits);

  /// False if the name, or one that looks the same, is taken.
  bool create(const std::string& name, const std::string& password, const std::string& email);
  /// A new session token, if the password is the account's. It takes as long for a name that has no
  /// account, so that no one learns which names have one.
  std::optional<std::string> logIn(const std::string& name, const std::string& password);
  /// Whether the token is of a live session of the account; a session that has ended is forgotten.
  bool isSessionOf(const std::string& token, const std::string& name);

 private:
  std::string passwordHash(const std::string& password);
  bool matches(const std::string& hash, const std::string& password);

  Database& database_;
  HashingGate gate_;
  const std::string nobodysHash_;  ///< Of a password that nobody has, for a name with no account.
  const int64_t sessionIdle_, sessionLifetime_;  ///< In seconds.
};

}  // namespace shabgard::server
