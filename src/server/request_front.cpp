/*
 * Serves HTTP over TLS with one thread that polls all the sockets and a set of workers that
 * compute the answers. The polling thread reads until `frameRequest` finds a whole request and
 * queues it as a job; a worker answers it, puts the reply in `done_` and rings an event that wakes
 * the poll. The polling thread then sends the reply, after a delay if one was asked for, and reads
 * on or closes. Connections are known to the workers by number alone, so their state needs no
 * lock.
 */
#include "server/request_front.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace shabgard::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kGoAhead = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr size_t kChunk = 16 * 1024;
constexpr int kBacklog = 1024;
/// How long, and how far, a closing connection is read and its bytes dropped, so that the reply before the
/// close is not lost to a reset.
constexpr std::chrono::seconds kLinger{1};
constexpr size_t kLingerBytes = 256 * 1024;

// Points to the delay of the request that this thread is answering, and is null at other times.
thread_local std::chrono::milliseconds* tHeldReply = nullptr;

bool sameName(std::string_view name, std::string_view wanted) {
  return std::ranges::equal(name, wanted, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// A short reply of the front's own, after which the connection closes.
std::string refusalOf(int status) {
  const char* text = status == 413   ? "request too large"
                     : status == 431 ? "request head too large"
                     : status == 411 ? "malformed request: no length"
                                     : "malformed request";
  const std::string body = text;
  return "HTTP/1.1 " + std::to_string(status) +
         " Refused\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// The request as the router is to see it: the go-ahead that it asked for has been given.
std::string withoutExpect(std::string_view request) {
  std::string kept;
  for (size_t start = 0; start < request.size();) {
    // The line includes its CRLF. Without a further CRLF, `find` gives `npos`, and the minimum
    // makes `end` the request's size.
    const size_t end = std::min(request.find("\r\n", start), request.size() - 2) + 2;
    const std::string_view line = request.substr(start, end - start);
    if (line == "\r\n") {
      // From the blank line on, everything is copied as it is, so that a body line that looks like
      // a header is kept.
      kept += request.substr(start);
      break;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || !sameName(trimmed(line.substr(0, colon)), "expect")) kept += line;
    start = end;
  }
  return kept;
}

// A separate owner, so that the socket closes with the loop's members, after the destructor's body
// has joined the threads.
struct Listener {
  int socket = -1;
  ~Listener() {
    if (socket >= 0) close(socket);
  }
};

}  // namespace

// Tells from the bytes so far whether to refuse, to go on reading (no refusal and a length of 0)
// or to take `length` bytes as one request. It keeps no state and scans from the start on each
// call.
Framing frameRequest(std::string_view received, const Limits& limits) {
  const size_t headEnd = received.find(kHeadEnd);
  // An unfinished head may wait up to the limit; one byte more is refused, so a client cannot make
  // the buffer grow without end.
  if (headEnd == std::string_view::npos) return {.refusal = received.size() > limits.longestHead ? 431 : 0};
  const size_t headLength = headEnd + kHeadEnd.size();
  if (headLength > limits.longestHead) return {.refusal = 431};

  std::optional<size_t> bodyLength;
  bool expects = false;
  const std::string_view head = received.substr(0, headEnd);
  // Starts at the CRLF that ends the request line, so that line is not read as a header. `start`
  // stands on a CRLF at the top of each round and is moved past it.
  for (size_t start = head.find("\r\n"); start != std::string_view::npos;) {
    start += 2;
    const size_t end = std::min(head.find("\r\n", start), head.size());
    const std::string_view line = head.substr(start, end - start);
    start = end == head.size() ? std::string_view::npos : end;
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return {.refusal = 400};
    const std::string_view name = trimmed(line.substr(0, colon)), value = trimmed(line.substr(colon + 1));
    // Bodies are measured by Content-Length alone. A chunked body let through would have its bytes
    // taken for the next request.
    if (sameName(name, "transfer-encoding")) return {.refusal = 411};
    if (sameName(name, "expect")) expects = sameName(value, "100-continue");
    if (!sameName(name, "content-length")) continue;
    size_t length = 0;
    const auto [end_, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    // The digits must fill the whole value: an empty one, `+5` and `12x` are refused, as is a
    // number too large for `size_t`.
    if (value.empty() || error != std::errc{} || end_ != value.data() + value.size()) return {.refusal = 400};
    // Repeating the same length is harmless, but two different ones leave the body's end in doubt.
    if (bodyLength && *bodyLength != length) return {.refusal = 400};
    bodyLength = length;
  }
  const size_t length = bodyLength.value_or(0);
  if (length > limits.largestBody) return {.refusal = 413};
  // With a head of 200 bytes and a length of 50, 249 received bytes still wait. At 260 the request
  // is 250 long, and the other 10 belong to the next one.
  if (received.size() < headLength + length) return {.waitsToContinue = expects && length > 0};
  return {.length = headLength + length};
}

void RequestFront::holdReply(std::chrono::milliseconds delay) {
  // Of several calls during one request, the longest delay holds. On a thread that is not
  // answering a request this does nothing.
  if (tHeldReply) *tHeldReply = std::max(*tHeldReply, delay);
}

// Connections belong to the polling thread; the destructor touches them only after joining it.
// `mutex_` guards what passes between that thread and the workers: `jobs_`, `done_` and
// `workersStop_`.
class RequestFront::Loop {
 public:
  Loop(const std::string& certificateFile, const std::string& keyFile, const Limits& limits, Answer answer)
      : limits_(limits), answer_(std::move(answer)) {
    // A client that goes away while its reply is written must not end the server.
    std::signal(SIGPIPE, SIG_IGN);
    tls_ = SSL_CTX_new(TLS_server_method());
    if (!tls_ || !SSL_CTX_set_min_proto_version(tls_, TLS1_2_VERSION) ||
        SSL_CTX_use_certificate_chain_file(tls_, certificateFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(tls_, keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(tls_) != 1) {
      // The destructor does not run when the constructor throws, so the context is freed here.
      SSL_CTX_free(tls_);
      throw std::runtime_error("cannot use " + certificateFile);
    }
    // Idle connections give their buffers back, so that a thousand of them cost little.
    SSL_CTX_set_mode(
        tls_, SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // Writing to this event ends a `poll` early, for a finished reply or for the shutdown.
    wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wake_ < 0) throw std::runtime_error("cannot make an event");
  }

  ~Loop() {
    // The polling thread stops first, so that no new jobs are queued, then the workers. A worker
    // finishes the request it is on, while jobs still in the queue are dropped. Connections go
    // before the context they were made from.
    stopping_ = true;
    ring();
    if (thread_.joinable()) thread_.join();
    {
      const std::lock_guard lock(mutex_);
      // Set under the lock, so that a worker that has just found nothing to do cannot miss the
      // notification before it sleeps.
      workersStop_ = true;
    }
    jobsWaiting_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    for (auto& [id, connection] : connections_) close(connection);
    ::close(wake_);
    SSL_CTX_free(tls_);
  }

  int listen(const std::string& address, int port) {
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_port = htons(static_cast<uint16_t>(port));
    listener_.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    socklen_t size = sizeof place;
    if (listener_.socket < 0 || inet_pton(AF_INET, address.c_str(), &place.sin_addr) != 1 ||
        setsockopt(listener_.socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(listener_.socket, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0 ||
        ::listen(listener_.socket, kBacklog) != 0 ||
        getsockname(listener_.socket, reinterpret_cast<sockaddr*>(&place), &size) != 0) {
      throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port));
    }
    // Threads start only once the socket listens, so a failure above leaves none running.
    // `hardware_concurrency` may give 0, and the minimum of 4 covers that.
    const unsigned workers = std::max(4u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
    thread_ = std::thread([this] { run(); });
    // Read back from the socket: for port 0 the system picks a free one, and the caller learns it
    // here.
    return ntohs(place.sin_port);
  }

 private:
  // A request goes from Reading to Answering, through Holding if its reply is delayed, to Writing,
  // and then back to Reading or on to Closing. The front's own refusals and the go-ahead go
  // straight from Reading to Writing.
  enum class Stage { Handshake, Reading, Answering, Holding, Writing, Closing };

  struct Connection {
    // -1 marks a connection that is finished and waits to be erased by `run`.
    int socket = -1;
    SSL* tls = nullptr;
    std::string address;
    Stage stage = Stage::Handshake;
    std::string received, sending;
    size_t sent = 0, dropped = 0;
    // `closing` ends the connection once `sending` is out. `goAheadGiven` stays set until the
    // request is whole, so that the go-ahead is sent once.
    bool closing = false, goAheadGiven = false;
    bool tlsWantsToWrite = false;
    // `deadline` does not count while Answering or Holding.
    Clock::time_point deadline, heldUntil;
  };

  struct Job {
    // Numbers are not reused, unlike socket descriptors, so a reply cannot end up with another
    // client.
    uint64_t connection;
    std::string request, address;
  };
  struct Done {
    uint64_t connection;
    Reply reply;
    std::chrono::milliseconds held;
  };

  void ring() {
    const uint64_t one = 1;
    [[maybe_unused]] const auto written = write(wake_, &one, sizeof one);
  }

  void work() {
    std::unique_lock lock(mutex_);
    while (true) {
      jobsWaiting_.wait(lock, [this] { return workersStop_ || !jobs_.empty(); });
      if (workersStop_) return;
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      // The answer is computed without the lock, so that other workers and the polling thread can
      // go on.
      lock.unlock();

      std::chrono::milliseconds held{0};
      tHeldReply = &held;
      Reply reply = answer_(job.request, job.address);
      tHeldReply = nullptr;

      lock.lock();
      // The reply is in the list before the ring, so the thread that wakes finds it.
      done_.push_back({job.connection, std::move(reply), held});
      ring();
    }
  }

  void run() {
    std::vector<pollfd> watched;
    std::vector<uint64_t> watchedIds;
    while (!stopping_) {
      watched.assign({{wake_, POLLIN, 0}});
      // Runs parallel to `watched`. Number 0 stands for the event and the listener, as connections
      // count from 1.
      watchedIds.assign({0});
      // When full, the listener is left out: new clients wait in the system's queue, and `poll`
      // does not keep returning for them.
      if (connections_.size() < limits_.mostConnections) {
        watched.push_back({listener_.socket, POLLIN, 0});
        watchedIds.push_back(0);
      }
      Clock::time_point soonest = Clock::now() + std::chrono::seconds(1);
      for (auto& [id, connection] : connections_) {
        const short events = eventsOf(connection);
        if (connection.stage == Stage::Holding) soonest = std::min(soonest, connection.heldUntil);
        if (connection.stage != Stage::Holding && connection.stage != Stage::Answering)
          soonest = std::min(soonest, connection.deadline);
        // Left out altogether, since `poll` reports a hang-up even when no events are asked for
        // and would return at once, again and again, while a worker is busy.
        if (events == 0) continue;
        watched.push_back({connection.socket, events, 0});
        watchedIds.push_back(id);
      }
      // Rounded up, because waking just before a deadline would make the loop spin until it
      // passes. A deadline already past gives 0, as `poll` takes a negative time to mean no limit.
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now());
      if (poll(watched.data(), watched.size(), static_cast<int>(std::max<int64_t>(wait.count(), 0))) < 0 &&
          errno != EINTR) {
        return;
      }

      takeReplies();
      // Index 0, the event, has been dealt with by `takeReplies`.
      for (size_t i = 1; i < watched.size(); ++i) {
        if (watched[i].revents == 0) continue;
        if (watched[i].fd == listener_.socket) {
          accept();
        } else if (auto found = connections_.find(watchedIds[i]); found != connections_.end()) {
          advance(found->first, found->second);
        }
      }
      const auto now = Clock::now();
      for (auto entry = connections_.begin(); entry != connections_.end();) {
        Connection& connection = entry->second;
        if (connection.stage == Stage::Holding && connection.heldUntil <= now) {
          connection.stage = Stage::Writing;
          // The time to send starts when the hold ends, so a long delay does not use it up.
          connection.deadline = now + limits_.timeToLeave;
          advance(entry->first, connection);
        }
        const bool late = connection.stage != Stage::Answering && connection.stage != Stage::Holding &&
                          connection.deadline <= now;
        if (late || connection.socket < 0) {
          // Entries are erased only here. Elsewhere a finished connection just loses its socket,
          // so references held further up the calls stay valid.
          close(connection);
          entry = connections_.erase(entry);
        } else {
          ++entry;
        }
      }
    }
  }

  static short eventsOf(const Connection& connection) {
    switch (connection.stage) {
      case Stage::Handshake:
      case Stage::Reading: return connection.tlsWantsToWrite ? POLLIN | POLLOUT : POLLIN;
      // TLS may have to read before it can write, so input is watched as well.
      case Stage::Writing: return connection.tlsWantsToWrite ? POLLOUT : POLLOUT | POLLIN;
      case Stage::Closing: return POLLIN;
      default: return 0;
    }
  }

  void accept() {
    // Takes all the clients that are waiting, until `accept4` has no more or the limit is reached.
    while (connections_.size() < limits_.mostConnections) {
      sockaddr_in peer{};
      socklen_t size = sizeof peer;
      const int socket =
          accept4(listener_.socket, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) return;
      const int on = 1;
      setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      Connection connection;
      connection.socket = socket;
      connection.tls = SSL_new(tls_);
      if (!connection.tls || SSL_set_fd(connection.tls, socket) != 1) {
        close(connection);
        continue;
      }
      char address[INET_ADDRSTRLEN] = {};
      inet_ntop(AF_INET, &peer.sin_addr, address, sizeof address);
      connection.address = address;
      connection.deadline = Clock::now() + limits_.timeToArrive;
      const uint64_t id = ++lastId_;
      // Stored first and advanced afterwards, as the functions below work on the entry in the map,
      // whose address does not change.
      advance(id, connections_.emplace(id, std::move(connection)).first->second);
    }
  }

  /// Takes the connection as far as it can go now. A connection that must close is left with no socket.
  void advance(uint64_t id, Connection& connection) {
    if (connection.socket < 0) return;
    if (connection.stage == Stage::Handshake) {
      const int result = SSL_accept(connection.tls);
      if (result != 1) return awaitTls(connection, result);
      connection.tlsWantsToWrite = false;
      connection.stage = Stage::Reading;
    }
    // These are separate tests, not alternatives, because one step can set the stage for the next
    // within the same call.
    if (connection.stage == Stage::Reading) read(id, connection);
    if (connection.stage == Stage::Writing) send(id, connection);
    if (connection.stage == Stage::Closing) linger(connection);
  }

  static void linger(Connection& connection) {
    char chunk[kChunk];
    ssize_t count;
    while ((count = recv(connection.socket, chunk, sizeof chunk, MSG_DONTWAIT)) > 0) {
      connection.dropped += static_cast<size_t>(count);
      // A client that keeps sending is cut off past 256 KiB; the deadline ends one that just
      // stays.
      if (connection.dropped > kLingerBytes) return close(connection);
    }
    // A count of 0 means that the client has closed its side. An empty socket, in contrast, is
    // left for the next poll.
    if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) close(connection);
  }

  void awaitTls(Connection& connection, int result) {
    // The order matters: `SSL_get_error` looks at the thread's error queue, which is then emptied
    // so that one connection's failure is not blamed on the next.
    const int error = SSL_get_error(connection.tls, result);
    ERR_clear_error();
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
      connection.tlsWantsToWrite = error == SSL_ERROR_WANT_WRITE;
    } else {
      close(connection);
    }
  }

  void read(uint64_t id, Connection& connection) {
    char chunk[kChunk];
    while (connection.socket >= 0) {
      // Framing comes before reading, as the buffer may already hold a whole request that came
      // along with the previous one.
      const Framing framing = frameRequest(connection.received, limits_);
      if (framing.refusal) return reply(id, connection, {refusalOf(framing.refusal), false});
      if (framing.length) {
        std::string request = connection.received.substr(0, framing.length);
        connection.received.erase(0, framing.length);
        if (connection.goAheadGiven) request = withoutExpect(request);
        connection.goAheadGiven = false;
        connection.stage = Stage::Answering;
        {
          const std::lock_guard lock(mutex_);
          jobs_.push_back({id, std::move(request), connection.address});
        }
        jobsWaiting_.notify_one();
        return;
      }
      if (framing.waitsToContinue && !connection.goAheadGiven) {
        connection.goAheadGiven = true;
        connection.sending = kGoAhead;
        connection.sent = 0;
        connection.stage = Stage::Writing;  // within the time the request has to arrive
        return;
      }
      // Repeats until TLS wants more from the socket. Decrypted bytes left inside TLS would not
      // make `poll` report the socket.
      const int count = SSL_read(connection.tls, chunk, sizeof chunk);
      if (count <= 0) return awaitTls(connection, count);
      connection.tlsWantsToWrite = false;
      connection.received.append(chunk, static_cast<size_t>(count));
    }
  }

  void send(uint64_t id, Connection& connection) {
    if (connection.socket < 0) return;
    while (connection.sent < connection.sending.size()) {
      // A write may take only part: after 16,384 of 20,000 bytes the next one starts at 16,384.
      // `sent` also keeps the place when the socket is full and the call returns.
      const std::string_view rest = std::string_view(connection.sending).substr(connection.sent);
      const int count = SSL_write(connection.tls, rest.data(), static_cast<int>(rest.size()));
      if (count <= 0) return awaitTls(connection, count);  // closes on a failure
      connection.tlsWantsToWrite = false;
      connection.sent += static_cast<size_t>(count);
    }
    connection.sending.clear();
    connection.sent = 0;
    if (connection.closing) {
      // Ends the TLS stream and then only the sending direction, so that the client can still
      // collect the reply while `linger` drains what it sends.
      SSL_shutdown(connection.tls);
      shutdown(connection.socket, SHUT_WR);
      connection.stage = Stage::Closing;
      connection.deadline = Clock::now() + kLinger;
      return;
    }
    connection.stage = Stage::Reading;
    // After a go-ahead the same request is still on its way; after a reply the next one may begin.
    if (!connection.goAheadGiven) connection.deadline = Clock::now() + limits_.timeToArrive;
    // Reads at once, because bytes of the next request that are already buffered would not wake
    // the poll.
    read(id, connection);
  }

  void reply(uint64_t id, Connection& connection, Reply answer, std::chrono::milliseconds held = {}) {
    connection.sending = std::move(answer.bytes);
    connection.sent = 0;
    connection.closing = !answer.keepOpen;
    const auto now = Clock::now();
    connection.heldUntil = now + held;
    connection.stage = held.count() > 0 ? Stage::Holding : Stage::Writing;
    connection.deadline = now + limits_.timeToLeave;
    // Tries to send straight away instead of waiting a round. A held reply is started by `run`.
    if (connection.stage == Stage::Writing) send(id, connection);
  }

  void takeReplies() {
    uint64_t rings;
    // Reading resets the event, however many rings it has gathered. It comes before the swap: a
    // reply added after the swap rings anew, whereas the other order could swallow its ring and
    // leave it waiting for the next wake-up.
    [[maybe_unused]] const auto taken = ::read(wake_, &rings, sizeof rings);
    std::vector<Done> done;
    {
      const std::lock_guard lock(mutex_);
      done.swap(done_);
    }
    // The lock is already released here, so sending does not hold up the workers.
    for (Done& finished : done) {
      const auto found = connections_.find(finished.connection);
      if (found != connections_.end())
        reply(found->first, found->second, std::move(finished.reply), finished.held);
    }
  }

  static void close(Connection& connection) {
    // May be called twice: `SSL_free` accepts null, and the socket is closed only while it is
    // valid.
    SSL_free(connection.tls);
    connection.tls = nullptr;
    if (connection.socket >= 0) ::close(connection.socket);
    connection.socket = -1;
  }

  const Limits limits_;
  Answer answer_;
  SSL_CTX* tls_ = nullptr;
  int wake_ = -1;
  Listener listener_;
  std::map<uint64_t, Connection> connections_;
  uint64_t lastId_ = 0;
  // Atomic because the destructor sets it on another thread while `run` reads it without the lock.
  std::atomic<bool> stopping_ = false;
  std::thread thread_;

  std::mutex mutex_;
  std::condition_variable jobsWaiting_;
  std::deque<Job> jobs_;
  std::vector<Done> done_;
  bool workersStop_ = false;
  std::vector<std::thread> workers_;
};

RequestFront::RequestFront(const std::string& certificateFile, const std::string& keyFile,
                           const Limits& limits, Answer answer)
    : loop_(std::make_unique<Loop>(certificateFile, keyFile, limits, std::move(answer))) {}

RequestFront::~RequestFront() = default;

int RequestFront::listen(const std::string& address, int port) { return loop_->listen(address, port); }

}  // namespace shabgard::server
