#pragma once

#include <memory>
#include <string>

#include "server/limits.h"

namespace shabgard::server {

/// The game's web server: every endpoint over TLS, answered on threads of its own from construction to
/// destruction. A login sets a cookie, which an upload or a restore must bring for the account that it names.
class WebServer {
 public:
  /// Keeps its database and certificate in `folder`. Port 0 takes any free one. Throws if it cannot listen.
  WebServer(const std::string& folder, const std::string& address, int port, const Limits& limits = {});
  ~WebServer();

  int port() const;

 private:
  class Service;
  std::unique_ptr<Service> service_;
};

}  // namespace shabgard::server
