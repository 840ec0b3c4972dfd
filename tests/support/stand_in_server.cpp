/*
 * Serves scripted answers over HTTPS from a thread of its own while the test runs the game.
 * Requests and the test meet in `State`, where one mutex guards the answers, the held paths and
 * the calls. A request is recorded, picks its answer and then waits for as long as its path is
 * held.
 */
#include "support/stand_in_server.h"

#include <httplib.h>

#include "platform/net/web.h"
#include "server/certificate.h"

namespace shabgard {

struct StandInServer::State {
  // The order of these members matters: the certificate is kept in the folder, and the server is
  // built from the certificate's files.
  TemporaryFolder folder;
  server::Certificate certificate = server::certificateIn(folder.file(""));
  httplib::SSLServer https{certificate.file.c_str(), certificate.keyFile.c_str()};
  int port = 0;
  std::thread listener;

  std::mutex mutex;
  std::condition_variable released;
  std::map<std::string, Answer> answers;
  std::set<std::string> held;
  std::vector<Call> calls;

  void handle(const httplib::Request& request, httplib::Response& response) {
    // Drops the leading slash, so "/a/b" is looked up as "a/b".
    const std::string path = request.path.substr(1);
    std::unique_lock lock(mutex);
    // Recorded before the wait, so a test can see that a held request has arrived.
    calls.push_back(
        {path, request.body, request.get_header_value("Content-Type"), request.get_header_value("Cookie")});
    // Copied before the wait: an answer set while the request is held comes too late for it. An
    // unknown path gets an empty body with status 200.
    const Answer answer = answers[path];
    // Waiting gives up the mutex, which `release` needs in order to clear the held paths.
    released.wait(lock, [&] { return !held.contains(path); });
    response.status = answer.status;
    if (!answer.header.empty()) response.set_header(answer.header, answer.headerValue);
    response.set_content(answer.body, "text/plain");
  }
};

StandInServer::StandInServer() : state_(std::make_unique<State>()) {
  httplib::SSLServer& https = state_->https;
  const auto handle = [this](const auto& request, auto& response) { state_->handle(request, response); };
  https.Get(".*", handle).Post(".*", httplib::Server::Handler(handle));
  https.set_tcp_nodelay(true).set_keep_alive_max_count(1);
  state_->port = https.bind_to_any_port("127.0.0.1");
  state_->listener = std::thread([&https] { https.listen_after_bind(); });
  waitFor([&] { return https.is_running(); });
}

StandInServer::~StandInServer() {
  // A handler still waiting on a held path would never finish, and the join below would hang.
  release();
  state_->https.stop();
  state_->listener.join();
}

void StandInServer::serveGame() const {
  web().settings.serverUrl = url();
  web().settings.certificateFile = certificateFile();
}

void StandInServer::answer(const std::string& path, Answer answer) {
  const std::lock_guard lock(state_->mutex);
  state_->answers[path] = std::move(answer);
}

void StandInServer::hold(const std::string& path) {
  const std::lock_guard lock(state_->mutex);
  state_->held.insert(path);
  web().settings.simulated = false;
}

void StandInServer::release() {
  const std::lock_guard lock(state_->mutex);
  state_->held.clear();
  state_->released.notify_all();
  // The destructor comes through here too, perhaps when no game is running.
  if (Web::exists()) web().settings.simulated = true;
}

std::vector<StandInServer::Call> StandInServer::calls(const std::string& path) const {
  const std::lock_guard lock(state_->mutex);
  std::vector<Call> found = state_->calls;
  // Works on a copy, so the record stays whole and the calls found keep their order of arrival.
  std::erase_if(found, [&](const Call& call) { return call.path != path; });
  return found;
}

std::string StandInServer::url() const { return "https://127.0.0.1:" + std::to_string(state_->port); }
std::string StandInServer::certificateFile() const { return state_->certificate.file; }

void waitFor(const std::function<bool()>& happened) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!happened()) {
    if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("waited in vain");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace shabgard
