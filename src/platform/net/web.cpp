/*
 * Turns a call into a `Transfer`, passes it to the courier and wraps it in a `Request`. The
 * awaiting routine goes on once the transfer is finished and then reads its reply. The courier is
 * made at its first use.
 */
#include "platform/net/web.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/net/courier.h"

namespace shabgard {
namespace {

void appendEncoded(std::string& out, std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  for (const unsigned char byte : text) {
    if (SDL_isalnum(byte) || byte == '-' || byte == '_' || byte == '.') {
      out += static_cast<char>(byte);
    } else {
      // A space, byte 32, gives 2 and 0, so "%20". The byte is unsigned, as a negative one would
      // index outside the digits.
      out += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    }
  }
}

std::string encoded(const Form& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    if (!body.empty()) body += '&';
    appendEncoded(body, name);
    body += '=';
    appendEncoded(body, value);
  }
  return body;
}

}  // namespace

// Only raises a flag; the courier has its own hold on the transfer, so this never waits.
Request::~Request() { transfer_->abandoned = true; }
bool Request::holds() const { return transfer_->finished; }
Reply Request::await_resume() const { return transfer_->reply; }

Web::Web(WebSettings settings) : settings(std::move(settings)) {}
// Defined here, where `Courier` is a complete type that `courier_` can delete.
Web::~Web() = default;

std::string serverAddress(std::string_view path) {
  const std::string server = Web::exists() ? web().settings.serverUrl : "";
  return concat(server, server.ends_with('/') ? "" : "/", path);
}

Request Web::send(const std::string& url, const Form* form) {
  auto transfer = std::make_shared<Transfer>();
  if (settings.serverUrl.empty()) {
    // The reply is filled in before the flag is set, and the routine gets this error without a
    // courier.
    transfer->reply.error = "no server is set";
    transfer->finished = true;
  } else {
    transfer->url = url;
    if (form) transfer->form = encoded(*form);
    // `serverAddress` ends in a slash, so another host whose name merely begins like the server's
    // does not match.
    if (url.starts_with(serverAddress(""))) transfer->certificateFile = settings.certificateFile;
    transfer->timeLimit = settings.timeLimit;
    courier().send(transfer);
  }
  return Request(transfer);
}

void Web::forgetCookies() { courier().forgetCookies(); }

bool Web::openUrl(const std::string& url) const {
  if (!url.starts_with("https://") && !url.starts_with("http://")) return false;
  if (settings.simulated) log("open " + url);
  return settings.simulated || SDL_OpenURL(url.c_str()) == 0;
}

void Web::beginFrame() {
  // Waiting here makes the frame in which a reply arrives independent of the network's speed.
  // `courier_` is read directly, so that no thread is started just to wait for it.
  if (settings.simulated && courier_) courier_->waitUntilIdle();
}

Courier& Web::courier() {
  if (!courier_) courier_ = std::make_unique<Courier>(settings.cookieFile);
  return *courier_;
}

}  // namespace shabgard
