#pragma once

#include <gmock/gmock.h>

#include "online/protocol/endpoints.h"
#include "online/protocol/plain_text.h"
#include "platform/store/preferences.h"
#include "support/stand_in_server.h"

namespace shabgard {

/// The online layer before a server that says what the test wants.
class OnlineTest : public GameTest {
 protected:
  OnlineTest() { server.serveGame(); }

  /// Starts the scene anew, and lets a restore finish.
  void enterScene() {
    play("scene menu");
    frames(8);
  }
  static std::string text(std::string_view key) { return prefs().get(StringKey{key}); }
  static int number(std::string_view key) { return prefs().get(IntKey{key}); }

  StandInServer server;
};

}  // namespace shabgard
