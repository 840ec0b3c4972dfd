#pragma once

#include <httplib.h>

#include <string>
#include <string_view>

#include "server/request_front.h"

namespace shabgard::server {

/// The table of endpoints, which answers a request that has arrived whole and is held in memory, so that
/// no handler ever waits for the network.
class Routes : public httplib::Server {
 public:
  Reply answer(std::string_view request, const std::string& address);
};

}  // namespace shabgard::server
