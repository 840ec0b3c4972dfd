#pragma once

// The preferences of the account and its backup.

#include "platform/store/key.h"

namespace shabgard::keys {

inline constexpr StringKey user{"user"};  ///< The name signed in; "n" or empty for nobody.
inline constexpr FlagKey networkError{"neterror"};

// These two never leave the device.
/// Set from a login until the account's record has come back; nothing is uploaded over it meanwhile.
inline constexpr FlagKey restoreOwed{"restore_owed"};
/// Of the record as the server last took or gave it; a record that differs holds newer progress.
inline constexpr StringKey backupDigest{"backup_digest"};

}  // namespace shabgard::keys
