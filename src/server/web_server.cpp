/*
 * Answers the game's account, record and ranking requests, and the page's files, over one HTTPS
 * port. A request that has come whole passes from the front to the routing table on a worker,
 * where a check against the set of known endpoints comes first. A handler then parses the form,
 * asks the accounts or records, and returns a text, or throws a refusal that becomes an error
 * status. The table and the set are filled before listening starts, because workers read them
 * without a lock.
 */
#include "server/web_server.h"

#include <filesystem>

#include "online/protocol/endpoints.h"
#include "online/protocol/plain_text.h"
#include "online/protocol/replies.h"
#include "server/account_name.h"
#include "server/accounts.h"
#include "server/certificate.h"
#include "server/database.h"
#include "server/global_goal.h"
#include "server/login_throttle.h"
#include "server/posted_form.h"
#include "server/records.h"
#include "server/request_front.h"
#include "server/routes.h"
#include "server/web_page.h"

namespace shabgard::server {
namespace {

using namespace protocol;

constexpr size_t kLongestName = 20, kLongestPassword = 128, kLongestEmail = 254;
constexpr std::string_view kCookie = "session=";
// Ends in "Max-Age=" because the login appends the session's lifetime in figures.
constexpr const char* kCookieRules = "; Path=/; Secure; HttpOnly; SameSite=Strict; Max-Age=";

/// One form post and its response.
struct Post {
  PostedForm form;
  // Both references belong to the library and hold only while the handler runs; the form is the
  // post's own.
  const httplib::Request& request;
  httplib::Response& response;
};

// create_directories returns true only when it made the folder, so one that already exists keeps
// the permissions it has. It runs while the database's path is being built, so the folder is there
// before the database is opened.
std::string privateFolder(const std::string& folder) {
  if (std::filesystem::create_directories(folder)) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  }
  return folder;
}

// "a=1; session=xyz" splits into "a=1" and " session=xyz"; the leading space has to go before the
// prefix can match, and the result is "xyz". The first match wins, and without one the token is
// empty.
std::string sessionToken(const httplib::Request& request) {
  for (std::string cookie : valuesOf(request.get_header_value("Cookie"), ';')) {
    cookie.erase(0, cookie.find_first_not_of(' '));
    if (cookie.starts_with(kCookie)) return cookie.substr(kCookie.size());
  }
  return "";
}

// Read here, as the library's own limit for a form is below the size of a full record; the front has
// already held the body to its own limit.
std::string bodyOf(const httplib::Request& request, const httplib::ContentReader& read) {
  if (request.is_multipart_form_data()) throw Refusal{415, "malformed request: not a URL-encoded form"};
  std::string body;
  const bool whole = read([&](const char* data, size_t size) {
    // The body comes in pieces; returning true asks for the next.
    body.append(data, size);
    return true;
  });
  if (!whole) throw Refusal{400, "malformed request: unreadable body"};
  return body;
}

// Turns what a handler returns or throws into the response, so handlers need no error handling of
// their own. A refusal's text reaches the client and closes the connection, while the details of
// any other exception go only to stderr.
void respond(httplib::Response& response, const std::function<std::string()>& answer) {
  std::string text;
  try {
    text = answer();
  } catch (const Refusal& refusal) {
    response.status = refusal.status;
    response.set_header("Connection", "close");
    text = refusal.text;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "shabgard-server: %s\n", error.what());
    response.status = 500;
    text = "server error";
  }
  response.set_content(text, "text/plain; charset=utf-8");
}

// Both ends are allowed: a name of length 20 passes and one of 21 does not.
bool lengthWithin(const std::string& text, size_t shortest, size_t longest) {
  return textLength(text) >= shortest && textLength(text) <= longest;
}

/// A sentence of the lengths that a value may have.
std::string lengthsIn(std::string_view sentence, size_t shortest, size_t longest) {
  std::string text(sentence);
  fillSlots(text, {{"shortest", persianDigits(shortest)}, {"longest", persianDigits(longest)}});
  return text;
}

}  // namespace

class WebServer::Service {
 public:
  // Members are built in the order of their declaration, so the database is open before the
  // accounts that use it. Listening comes last, since a request may reach the endpoints as soon as
  // it starts.
  Service(const std::string& folder, const std::string& address, int wantedPort, const Limits& limits)
      : limits_(limits),
        database_(privateFolder(folder) + "/players.db"),
        accounts_(database_, limits),
        throttle_(limits),
        certificate_(certificateIn(folder)),
        front_(certificate_.file, certificate_.keyFile, limits,
               [this](std::string_view request, const std::string& from) {
                 return https_.answer(request, from);
               }) {
    addEndpoints();
    // Rounded up to whole seconds, so the library's timeout is never shorter than the limit: 1500
    // ms would give 2.
    https_.set_keep_alive_timeout(std::chrono::ceil<std::chrono::seconds>(limits.timeToArrive).count());
    port = front_.listen(address, wantedPort);
  }

  int port = 0;

 private:
  void addEndpoints() {
    onPost(kSignUpPath, [this](const Post& post) { return signUp(post); });
    onPost(kLoginPath, [this](const Post& post) { return logIn(post); });
    onPost(kUploadPath, [this](const Post& post) {
      // A statement of its own, so that a post without the right session is refused before its
      // record is parsed or stored.
      const std::string& name = accountOf(post);
      records_.store(name, post.form.record());
      return "saved";
    });
    for (size_t reply = 0; reply < kRestorePaths.size(); ++reply) {
      onPost(kRestorePaths[reply], [this, reply](const Post& post) {
        // With no record yet: a hero level of 0 and empty lists, of which the game stores nothing.
        const Record record = records_.of(accountOf(post)).value_or(Record{});
        // Path 0 gives the numbers and path n gives list n - 1, so the order of the paths must
        // match the order of the lists.
        return reply == 0 ? record.numbersText() : record.lists[reply - 1];
      });
    }
    for (size_t board = 0; board < kBoardPaths.size(); ++board) {
      // The position in the table of paths is also the board's number in the records, so
      // reordering one means reordering the other.
      onGet(kBoardPaths[board].rows, [this, board] { return records_.boardRows(board); });
      onPost(kBoardPaths[board].ownRank,
             [this, board](const Post& post) { return records_.ownRank(board, post.form[kNameField]); });
    }
    onGet(kGlobalGoalPath, [this] { return globalGoalRows(records_.totalKills()); });
    addPage(https_, endpoints_);

    // Anything else is turned away before the library reads a body of any size into memory.
    https_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      // The match is exact in both method and path: a POST to an address known only for GET gets
      // 404.
      if (endpoints_.contains(request.method + " " + request.path)) {
        return httplib::Server::HandlerResponse::Unhandled;
      }
      respond(response, []() -> std::string { throw Refusal{404, "no such endpoint"}; });
      return httplib::Server::HandlerResponse::Handled;
    });
  }

  void onGet(const std::string& path, std::function<std::string()> answer) {
    endpoints_.insert("GET /" + path);
    https_.Get("/" + path, [answer](const auto&, httplib::Response& response) { respond(response, answer); });
  }

  // Taking a content reader leaves the body to the handler. It is read and parsed inside
  // respond(), so that a refusal thrown there also becomes a reply.
  void onPost(const std::string& path, std::function<std::string(const Post&)> answer) {
    endpoints_.insert("POST /" + path);
    https_.Post("/" + path, [answer](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
      respond(response, [&] { return answer({PostedForm(bodyOf(request, read)), request, response}); });
    });
  }

  /// The account that a post names, if the post comes from a session of that account.
  const std::string& accountOf(const Post& post) {
    const std::string& name = post.form[kNameField];
    if (!accounts_.isSessionOf(sessionToken(post.request), name)) {
      throw Refusal{403, "not logged in to this account"};
    }
    return name;
  }

  // What a player can put right is answered with status 200, as the account panel shows only such replies.
  std::string signUp(const Post& post) {
    const PostedForm& form = post.form;
    const std::string &name = form[kNameField], &password = form["password"], &email = form["email"];
    if (!isPlainValue(name) || !isPlainValue(email)) return std::string(kPlainNameAndEmail);
    if (!lengthWithin(name, kShortestName, kLongestName))
      return lengthsIn(kNameLength, kShortestName, kLongestName);
    if (!isFitName(name)) return std::string(kFitName);
    if (!lengthWithin(password, kShortestPassword, kLongestPassword))
      return lengthsIn(kPasswordLength, kShortestPassword, kLongestPassword);
    if (!lengthWithin(email, kShortestEmail, kLongestEmail)) return std::string(kFitEmail);
    if (!throttle_.maySignUp(post.request.remote_addr)) return std::string(kTooManySignUps);
    if (!accounts_.create(name, password, email)) return std::string(kNameTaken);
    throttle_.signedUp(post.request.remote_addr);
    return std::string(kSignedUp);
  }

  // A refused login is answered as a wrong password is, a little later, without a look at the password.
  std::string logIn(const Post& post) {
    const std::string &name = post.form[kNameField], &address = post.request.remote_addr;
    if (!throttle_.mayTry(name, address)) {
      // This try is not reported to the throttle as another failure; it only gets the first delay.
      RequestFront::holdReply(limits_.firstDelay);
      return std::string(kLoginFailed);
    }
    const std::optional<std::string> token = accounts_.logIn(name, post.form["password"]);
    if (!token) {
      // The throttle counts the failure and returns how long to hold the reply; the worker does
      // not wait for it.
      RequestFront::holdReply(throttle_.failed(name, address));
      return std::string(kLoginFailed);
    }
    throttle_.succeeded(name);
    post.response.set_header("Set-Cookie", std::string(kCookie) + *token + kCookieRules +
                                               std::to_string(limits_.sessionLifetime.count()));
    return std::string(kLoggedIn);
  }

  // A copy, so the service does not depend on the caller's limits after construction.
  const Limits limits_;
  Database database_;
  Accounts accounts_;
  LoginThrottle throttle_;
  Records records_{database_};
  Certificate certificate_;
  Routes https_;
  std::set<std::string> endpoints_;
  RequestFront front_;  // last, so that it stops before what it calls on goes
};

// Returns with the port already open, or throws if it cannot listen.
WebServer::WebServer(const std::string& folder, const std::string& address, int port, const Limits& limits)
    : service_(std::make_unique<Service>(folder, address, port, limits)) {}

// Defined here, where Service is complete, as the unique_ptr needs in order to delete it.
WebServer::~WebServer() = default;

// The port really in use, which differs from the one asked for when that was 0.
int WebServer::port() const { return service_->port; }

}  // namespace shabgard::server
