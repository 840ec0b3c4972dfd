/*
 * Checks how account names are folded and decoded, first by calling the functions directly and
 * then by signing up at a running server. Two spellings that fold to the same text count as one
 * name, so the second sign-up is told that the name is taken. Names with stray blanks, invisible
 * characters or broken UTF-8 get no account.
 */
#include <gmock/gmock.h>

#include "online/protocol/endpoints.h"
#include "online/protocol/replies.h"
#include "server/account_name.h"
#include "support/fetch.h"
#include "support/real_server.h"

namespace shabgard {
namespace {

using namespace protocol;

// «کیان‌شبگرد» in Persian letters, with the non-joiner that Persian writes.
constexpr const char* kKian = "\u06A9\u06CC\u0627\u0646\u200C\u0634\u0628\u06AF\u0631\u062F";

TEST(AccountNameTest, NamesThatLookAlikeFoldToOne) {
  const char* sameAsKian[] = {
      "\u0643\u064A\u0627\u0646\u200C\u0634\u0628\u06AF\u0631\u062F",  // Arabic kaf and yeh
      "\u06A9\u0649\u0627\u0646\u0634\u0628\u06AF\u0631\u062F",        // alef maksura, no non-joiner
      "\u06A9\u06CC\u0640\u0627\u0646\u200C\u0634\u064E\u0628\u06AF\u0631\u062F",  // a tatweel and a mark
  };
  for (const char* name : sameAsKian) EXPECT_EQ(server::foldedName(name), server::foldedName(kKian)) << name;
  // Capitals become small letters, and the Persian 1 and the Arabic 2 become plain digits.
  EXPECT_EQ(server::foldedName("Rostam\u06F1\u0662"), "rostam12");
  EXPECT_EQ(server::foldedName("r\u043Estam"), "rostam");  // a Cyrillic o
  EXPECT_NE(server::foldedName("rostam"), server::foldedName("sohrab"));
}

TEST(AccountNameTest, OnlyStrictUtf8IsText) {
  EXPECT_EQ(server::decodedUtf8("a\u06A9\U0001F600"), U"a\u06A9\U0001F600");
  // Among these are a two-byte spelling of a one-byte character (C0 AF), a surrogate (ED A0 80), a
  // value past U+10FFFF (F4 90 80 80) and a character cut short (C3).
  for (const char* text : {"\xC0\xAF", "\xE0\x80\xAF", "\xF0\x80\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                           "\xC3", "\xA9", "\xF8\x88\x80\x80\x80"}) {
    EXPECT_FALSE(server::decodedUtf8(text)) << text;
  }
}

class AccountNameOnServerTest : public EmptySceneTest {
 protected:
  AccountNameOnServerTest() { server.serveGame(); }
  static std::string signUp(const std::string& name) {
    return fetch(serverAddress(kSignUpPath),
                 {{"username", name}, {"password", "open sesame"}, {"email", "a@b.org"}})
        .body;
  }
  RealServer server;
};

TEST_F(AccountNameOnServerTest, ALookAlikeOfATakenNameIsTakenAndUnseenCharactersAreRefused) {
  ASSERT_EQ(signUp(kKian), kSignedUp);
  EXPECT_EQ(signUp("\u0643\u064A\u0627\u0646\u200C\u0634\u0628\u06AF\u0631\u062F"),
            "این نام کاربری پیش‌تر گرفته شده است");
  // The broken bytes stand in literals of their own because a hex escape swallows all hex digits
  // after it, and a, b, c and d are such digits. The all-blank names have four characters, which
  // is long enough for a name.
  for (const char* name : {"ab\u200Bcd", "\u202Eabcd", "\uFEFFabcd", "ab\u2066cd", "\u3164\u3164\u3164\u3164",
                           "    ", "\u00A0\u00A0\u00A0\u00A0", " abcd", "abcd ", "ab  cd", "\u200Cabcd",
                           "\xC0\xAF"
                           "abcd",
                           "\xED\xA0\x80"
                           "abcd",
                           "\xF4\x90\x80\x80"
                           "abcd",
                           "\u064E\u064E\u064E\u064E"}) {
    EXPECT_NE(signUp(name), kSignedUp) << name;
  }
  EXPECT_EQ(signUp("\u0631\u0633\u062A\u0645 \u062F\u0633\u062A\u0627\u0646"),
            kSignedUp);  // one blank inside
}

}  // namespace
}  // namespace shabgard
