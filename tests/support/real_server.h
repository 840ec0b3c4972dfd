#pragma once

#include <optional>

#include "platform/net/web.h"
#include "server/web_server.h"
#include "support/game_test.h"

namespace shabgard {

/// The game's own web server, on loopback with an empty database.
class RealServer {
 public:
  explicit RealServer(const server::Limits& limits = {}) : limits_(limits) { start(); }

  void start() { port_ = server_.emplace(folder.file("server"), "127.0.0.1", port_, limits_).port(); }
  void stop() { server_.reset(); }
  int port() const { return port_; }
  /// Makes this the server of the game that is running.
  void serveGame() const {
    web().settings.serverUrl = "https://127.0.0.1:" + std::to_string(port_);
    web().settings.certificateFile = folder.file("server/certificate.pem");
  }

  const TemporaryFolder folder;

 private:
  server::Limits limits_;
  int port_ = 0;
  std::optional<server::WebServer> server_;
};

}  // namespace shabgard
