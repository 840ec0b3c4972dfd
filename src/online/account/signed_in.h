#pragma once

#include "keys/online.h"
#include "platform/net/web.h"
#include "platform/store/preferences.h"

namespace shabgard {

/// What `user` holds while nobody is signed in.
inline constexpr std::string_view kNobody = "n";

inline bool isSignedIn() { return !prefs().is(keys::user, kNobody) && !prefs().is(keys::user, ""); }

/// Whether the server turned a request away as not coming from a live session of the account: the session
/// has aged, or a newer login elsewhere has ended it.
inline bool isRefusedSession(const Reply& reply) { return reply.error == "HTTP 403"; }
/// Signs the player out after such a refusal, and tells him so. In account/ended_session.cpp.
void endRefusedSession();

}  // namespace shabgard
