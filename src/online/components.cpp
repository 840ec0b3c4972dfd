/*
 * Registers the online components with the scene system, each under the name of its class, so a
 * new component of this part needs a line here as well.
 */
#include "online/account/account_panel.h"
#include "online/account/indicators.h"
#include "online/backup/restore.h"
#include "online/boards/global_goal.h"
#include "online/boards/leaderboard.h"
#include "online/errands.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "platform/ui/text_input.h"

namespace shabgard {

void addOnlineComponents(ComponentTypes& types) {
  types.add<Login_check>("Login_check");
  types.add<checkforlogin>("checkforlogin");
  types.add<showifnotsign>("showifnotsign");
  types.add<getuserinfo>("getuserinfo");
  // These five are one template with different board numbers; each number makes a type of its own,
  // and so needs its own name.
  types.add<leaderboard>("leaderboard");
  types.add<leaderboard1>("leaderboard1");
  types.add<leaderboard2>("leaderboard2");
  types.add<leaderboard3>("leaderboard3");
  types.add<leaderboard4>("leaderboard4");
  types.add<leaderboard_global>("leaderboard_global");
  types.add<Errands>("Errands");
}

}  // namespace shabgard
