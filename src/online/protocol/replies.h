#pragma once

// What the server says to the player, which the game shows as it comes: whole sentences, with a slot `{name}`
// where a number goes, which `fillSlots` fills.

#include <string>
#include <string_view>

namespace shabgard::protocol {

/// The reply to a sign-up that made the account; the game knows a sign-up's success by it.
inline constexpr std::string_view kSignedUp = "حساب کاربری با موفقیت ساخته شد";

// Sign-ups refused for what the player can put right.
inline constexpr std::string_view kPlainNameAndEmail =
    "نام و ایمیل نباید نشانه‌های ; # , & را داشته باشند";
inline constexpr std::string_view kNameLength = "نام کاربری باید {shortest} تا {longest} حرف باشد";
inline constexpr std::string_view kFitName =
    "نام کاربری نباید نویسه‌های نادیدنی، یا فاصله در آغاز و پایان و دو فاصله پشت هم داشته "
    "باشد";
inline constexpr std::string_view kPasswordLength = "رمز عبور باید {shortest} تا {longest} حرف باشد";
inline constexpr std::string_view kFitEmail = "ایمیل درست نیست";
inline constexpr std::string_view kTooManySignUps =
    "از این نشانی به‌تازگی حساب‌های زیادی ساخته شده است؛ ساعتی دیگر دوباره امتحان "
    "کنید";
inline constexpr std::string_view kNameTaken =
    "این نام کاربری پیش‌تر گرفته شده است";

/// A wrong name or password, and a login refused for too many tries alike.
inline constexpr std::string_view kLoginFailed = "نام کاربری یا رمز عبور درست نیست";
/// Too many passwords hashed at once, for logins and sign-ups.
inline constexpr std::string_view kBusy = "سرور سرش شلوغ است؛ کمی بعد دوباره امتحان کن";

// A step of the players' common goal: its aim, and how far they have come or that they have reached it.
inline constexpr std::string_view kGoal = "همه با هم {target} دشمن را از پا درآورید";
inline constexpr std::string_view kGoalProgress = "{kills} از {target}";
inline constexpr std::string_view kGoalReached = "به همه‌ی هدف‌ها رسیدید";

/// A number as the server's sentences write it, in Persian digits.
std::string persianDigits(size_t number);

}  // namespace shabgard::protocol
