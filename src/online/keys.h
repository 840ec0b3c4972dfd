#pragma once

// The preferences of the account and its backup.

#include "platform/store/key.h"

namespace shabgard::keys {

inline constexpr StringKey user{"user"};  ///< The name signed in; "n" or empty for nobody.
inline constexpr FlagKey networkError{"neterror"};

}  // namespace shabgard::keys
