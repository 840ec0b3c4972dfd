#pragma once

#include <string>

namespace shabgard::server {

/// Where a data folder keeps the server's certificate and its key.
struct Certificate {
  std::string file, keyFile;
};

/// The folder's certificate. If it has none, makes one: self-signed, for 127.0.0.1 alone, unable to sign
/// others.
Certificate certificateIn(const std::string& folder);

}  // namespace shabgard::server
