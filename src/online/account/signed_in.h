#pragma once

#include "online/keys.h"
#include "platform/store/preferences.h"

namespace shabgard {

/// What `user` holds while nobody is signed in.
inline constexpr std::string_view kNobody = "n";

inline bool isSignedIn() { return !prefs().is(keys::user, kNobody) && !prefs().is(keys::user, ""); }

}  // namespace shabgard
