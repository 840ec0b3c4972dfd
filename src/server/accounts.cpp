/*
 * Creates accounts, checks passwords and keeps login sessions in the database. Password work is
 * slow and takes much memory by design, so it passes through gate_, which is built with limits on
 * hashings running and waiting. logIn gives the caller a random token and stores its hash, and
 * isSessionOf hashes the token it is given to find that row. The primary key of folded_names
 * settles which of several look-alike names gets in.
 */
#include "server/accounts.h"

#include <sodium.h>

#include <array>
#include <chrono>
#include <stdexcept>

#include "server/account_name.h"
#include "server/database.h"

namespace shabgard::server {
namespace {

constexpr int kSessionsPerAccount = 16;

using Secret = std::array<unsigned char, 32>;

// Two digits a byte and the closing zero make 65 characters for 32 bytes; the string returned has
// 64.
std::string hexOf(const Secret& bytes) {
  std::array<char, 2 * sizeof(Secret) + 1> text;
  return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

std::string newToken() {
  Secret bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return hexOf(bytes);
}

// Has no salt or key, so a token gives the same hash each time, which the lookup in isSessionOf
// needs. A fast hash will do because a token is 32 random bytes, unlike a password that can be
// guessed.
std::string tokenHash(const std::string& token) {
  Secret hash;
  const auto* bytes = reinterpret_cast<const unsigned char*>(token.data());
  crypto_generichash(hash.data(), hash.size(), bytes, token.size(), nullptr, 0);
  return hexOf(hash);
}

int64_t secondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

Database& started(Database& database) {
  // sodium_init returns 1 when the library is already running, so only a negative result is a
  // failure.
  if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
  return database;
}

}  // namespace

// The text that libsodium writes holds the salt and the cost settings beside the hash. matches
// therefore needs nothing else, and stored hashes still verify after the costs here are changed.
std::string Accounts::passwordHash(const std::string& password) {
  return gate_.pass([&] {
    std::array<char, crypto_pwhash_STRBYTES> hash;
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
      throw std::runtime_error("no memory to hash a password");
    }
    return std::string(hash.data());
  });
}

bool Accounts::matches(const std::string& hash, const std::string& password) {
  return gate_.pass(
      [&] { return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0; });
}

// The order of the members in the class matters, as they are initialised in that order.
// nobodysHash_ needs libsodium, which the initializer of database_ starts, and gate_, which
// passwordHash goes through.
Accounts::Accounts(Database& database, const Limits& limits)
    : database_(started(database)),
      gate_(limits.hashingsAtOnce, limits.hashingsWaiting),
      nobodysHash_(passwordHash(newToken())),
      sessionIdle_(limits.sessionIdle.count()),
      sessionLifetime_(limits.sessionLifetime.count()) {
  database_.run(
      "CREATE TABLE IF NOT EXISTS accounts (name TEXT PRIMARY KEY, password_hash TEXT, email TEXT)");
  database_.run("CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, name TEXT)");
  // Sessions of servers that kept no times begin their lifetime now.
  if (database_.run("SELECT 1 FROM pragma_table_info('sessions') WHERE name = 'began'").empty()) {
    // A new database comes this way too, since the table is created with two columns. In older
    // rows the added columns are null, and no comparison with null is true, so without the UPDATE
    // isSessionOf would take those sessions for ended.
    database_.run("ALTER TABLE sessions ADD COLUMN began INT");
    database_.run("ALTER TABLE sessions ADD COLUMN used INT");
    database_.run("UPDATE sessions SET began = ?1, used = ?1", {secondsNow()});
  }
  database_.run("CREATE INDEX IF NOT EXISTS sessions_by_name ON sessions (name)");
  // Each account's name in the form that look-alikes share; of look-alikes made before, the first keeps it.
  database_.run("CREATE TABLE IF NOT EXISTS folded_names (folded TEXT PRIMARY KEY, name TEXT) WITHOUT ROWID");
  for (const auto& row : database_.run(
           "SELECT name FROM accounts WHERE name NOT IN (SELECT name FROM folded_names) ORDER BY rowid")) {
    // A later look-alike is ignored here and stays without a row. Its account can still log in,
    // because logIn goes by the exact name in accounts.
    database_.run("INSERT OR IGNORE INTO folded_names VALUES (?, ?)", {foldedName(row[0]), row[0]});
  }
}

bool Accounts::create(const std::string& name, const std::string& password, const std::string& email) {
  const std::string folded = foldedName(name);
  // An early answer that spares the costly hashing when the name is plainly taken.
  if (!database_.run("SELECT 1 FROM folded_names WHERE folded = ?", {folded}).empty()) return false;
  const std::string hash = passwordHash(password);
  // The name may have been taken while the password was hashed, so this insert decides. On a
  // conflict it adds nothing, RETURNING yields no row and the call fails.
  if (database_.run("INSERT OR IGNORE INTO folded_names VALUES (?, ?) RETURNING name", {folded, name})
          .empty())
    return false;
  return !database_.run("INSERT OR IGNORE INTO accounts VALUES (?, ?, ?) RETURNING name", {name, hash, email})
              .empty();
}

std::optional<std::string> Accounts::logIn(const std::string& name, const std::string& password) {
  const auto found = database_.run("SELECT password_hash FROM accounts WHERE name = ?", {name});
  const bool known = !found.empty();
  // matches stands first so that it runs for unknown names as well. With known tested first, those
  // would skip the hashing and be answered sooner.
  if (!matches(known ? found[0][0] : nobodysHash_, password) || !known) return std::nullopt;

  const std::string token = newToken();
  database_.run("INSERT INTO sessions VALUES (?1, ?2, ?3, ?3)", {tokenHash(token), name, secondsNow()});
  // Keeps the newest 16 sessions of the account, the new one included, so a 17th login ends the
  // oldest. Age goes by login, not by last use.
  database_.run(
      "DELETE FROM sessions WHERE name = ?1 AND rowid NOT IN "
      "(SELECT rowid FROM sessions WHERE name = ?1 ORDER BY rowid DESC LIMIT ?2)",
      {name, kSessionsPerAccount});
  return token;
}

bool Accounts::isSessionOf(const std::string& token, const std::string& name) {
  const int64_t now = secondsNow();
  const std::string hash = tokenHash(token);
  // Both limits must be met, and the limit itself still counts: with 100 seconds of idle time, a
  // session last used 100 seconds ago is live and one of 101 is not. Use renews used but not
  // began, so even a busy session ends with its lifetime.
  const bool live =
      !database_
           .run("SELECT 1 FROM sessions WHERE token_hash = ? AND name = ? AND used >= ? AND began >= ?",
                {hash, name, now - sessionIdle_, now - sessionLifetime_})
           .empty();
  if (live) {
    // Writes only when the stored time is more than 60 seconds old, which spares a write on each
    // check. The stored time can thus lag by up to a minute, and an idle session may end that much
    // early.
    database_.run("UPDATE sessions SET used = ?1 WHERE token_hash = ?2 AND used < ?1 - 60", {now, hash});
  } else {
    database_.run("DELETE FROM sessions WHERE token_hash = ?", {hash});
  }
  return live;
}

}  // namespace shabgard::server
