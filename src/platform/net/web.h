#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/service.h"
#include "platform/routine/routine.h"

namespace shabgard {

class Courier;
struct Transfer;

/// The fields of a form post, in the order in which they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

struct Reply {
  std::string body;   ///< Also that of an error page, but never a part of a body.
  std::string error;  ///< Empty when the server answered with a status of success.

  bool failed() const { return !error.empty(); }
  /// The body, unless the request failed.
  std::string content() const { return failed() ? std::string() : body; }
};

/// A request under way; awaiting it gives its reply. If the routine ends first, the request is abandoned.
///
///     const Form form = {{"username", name}};
///     const Reply reply = co_await post(url, form);
class [[nodiscard]] Request final : public Condition {
 public:
  explicit Request(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
  Request(const Request&) = delete;
  ~Request();

  bool holds() const override;
  bool await_ready() const { return false; }
  Reply await_resume() const;

 private:
  std::shared_ptr<Transfer> transfer_;
};

struct WebSettings {
  std::string serverUrl;        ///< Empty makes every request fail at once.
  std::string certificateFile;  ///< Trusted for that server alone, in place of the system's authorities.
  std::string cookieFile;       ///< Empty keeps cookies for this run only.
  bool simulated = true;        ///< A frame waits for the requests of the one before, and no browser opens.
  float timeLimit = 30;         ///< Seconds after which a request fails.
};

/// HTTPS requests, made on another thread, with the chain and host name verified and no redirect followed.
class Web : public Service<Web> {
 public:
  explicit Web(WebSettings settings);
  ~Web();

  WebSettings settings;

  /// A post when there is a form, and otherwise a get.
  Request send(const std::string& url, const Form* form);
  void forgetCookies();
  /// Shows a web page in the system's browser. Anything but an http or https address is refused.
  bool openUrl(const std::string& url) const;

  void beginFrame();

 private:
  Courier& courier();

  std::unique_ptr<Courier> courier_;  ///< Made for the first request.
};

inline Web& web() { return Web::current(); }
/// The address of `path` on the game's server.
std::string serverAddress(std::string_view path);
inline Request get(const std::string& url) { return web().send(url, nullptr); }
inline Request post(const std::string& url, const Form& form) { return web().send(url, &form); }
inline bool openUrl(const std::string& url) { return web().openUrl(url); }

}  // namespace shabgard
