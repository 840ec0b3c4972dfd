/*
 * Runs all transfers on one thread, which loops in `work`: it takes what was queued, starts it,
 * advances every transfer, notes whether it is idle and sleeps. Other threads only change the
 * queue and the flags under `mutex_`, then wake the loop. A reply belongs to the loop until
 * `finished` is set, and that atomic flag hands it to the reader.
 */
#include "platform/net/courier.h"

#include <curl/curl.h>

#include <map>
#include <utility>

#include "platform/core/strings.h"
#include "platform/net/cookie_jar.h"

namespace shabgard {
namespace {

constexpr size_t kLargestReply = 1 << 20;
// `wake` cuts either sleep short. An abandoned transfer wakes nobody, so the busy sleep bounds how
// long it goes unnoticed.
constexpr int kBusyPollMilliseconds = 50, kIdlePollMilliseconds = 60'000;

// The unnamed parameter is the size of an item, which libcurl always gives as 1, so `count` is in
// bytes.
size_t takeBytes(char* bytes, size_t, size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  // This ends the transfer with CURLE_WRITE_ERROR, which `judge` reports as too large.
  if (body.size() + count > kLargestReply) return CURL_WRITEFUNC_ERROR;
  body.append(bytes, count);
  return count;
}

void configure(CURL* handle, Transfer& transfer) {
  curl_easy_setopt(handle, CURLOPT_URL, transfer.url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
  // Keeps libcurl from using signals for its timeouts, which does not go with several threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.timeLimit * 1000));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, takeBytes);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.reply.body);
  // libcurl does not copy the form, so the transfer must outlive the handle; `running_` sees to
  // that. Setting it also makes the request a post.
  if (transfer.form) curl_easy_setopt(handle, CURLOPT_POSTFIELDS, transfer.form->c_str());
  if (!transfer.certificateFile.empty()) {
    curl_easy_setopt(handle, CURLOPT_CAINFO, transfer.certificateFile.c_str());
    // Without this, the system's directory of authorities could still count beside the given file.
    curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost");
  }
}

void judge(CURL* handle, CURLcode outcome, Reply& reply) {
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  if (outcome != CURLE_OK) {
    // A new `Reply` drops the part of the body that had arrived. A bad status below keeps its
    // page: a 404 has both the body and "HTTP 404".
    reply = {.error = outcome == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(outcome)};
  } else if (status < 200 || status > 299) {
    reply.error = concat("HTTP ", static_cast<int>(status));
  }
}

}  // namespace

/// libcurl's side. Only `wake` may be called from another thread than the courier's.
class Courier::Connections {
 public:
  explicit Connections(const std::string& cookieFile) : cookies(cookieFile) {}

  ~Connections() {
    while (!running_.empty()) finish(running_.begin()->first);
    // The easy handles must be out of the multi handle before it is freed.
    curl_multi_cleanup(multi_);
  }

  void add(std::shared_ptr<Transfer> transfer) {
    CURL* handle = curl_easy_init();
    configure(handle, *transfer);
    cookies.lendTo(handle);
    curl_multi_add_handle(multi_, handle);
    running_[handle] = std::move(transfer);
  }

  void advance() {
    for (auto next = running_.begin(); next != running_.end();) {
      // `next` moves on first, because `finish` takes the current entry out of the map.
      const auto& [handle, transfer] = *next++;
      if (transfer->abandoned) finish(handle);
    }
    int ignored = 0;
    curl_multi_perform(multi_, &ignored);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &ignored)) {
      judge(message->easy_handle, message->data.result, running_[message->easy_handle]->reply);
      // Saved before `finish`, so whoever sees the reply finds its cookies already handled.
      cookies.save();
      finish(message->easy_handle);
    }
  }

  bool busy() const { return !running_.empty(); }
  void sleep() {
    curl_multi_poll(multi_, nullptr, 0, busy() ? kBusyPollMilliseconds : kIdlePollMilliseconds, nullptr);
  }
  // A wakeup that comes before the poll makes that poll return at once, so none is lost in
  // between.
  void wake() { curl_multi_wakeup(multi_); }

  CookieJar cookies;

 private:
  void finish(CURL* handle) {
    // The extracted entry keeps the transfer alive until its flag is set.
    const auto entry = running_.extract(handle);
    curl_multi_remove_handle(multi_, handle);
    curl_easy_cleanup(handle);
    entry.mapped()->finished = true;
  }

  CURLM* multi_ = curl_multi_init();
  std::map<CURL*, std::shared_ptr<Transfer>> running_;
};

Courier::Courier(const std::string& cookieFile) {
  // The global setup must come before any other libcurl call, those of the cookie jar included,
  // and runs once however many couriers are made.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  connections_ = std::make_unique<Connections>(cookieFile);
  // Started last, as `work` uses `connections_` at once.
  thread_ = std::thread([this] { work(); });
}

Courier::~Courier() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  connections_->wake();
  // The thread must have ended before `connections_` is destroyed.
  thread_.join();
}

void Courier::send(std::shared_ptr<Transfer> transfer) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(transfer));
  // Cleared here and not by the loop, so that a `waitUntilIdle` right after a `send` cannot return
  // early.
  idle_ = false;
  connections_->wake();
}

void Courier::forgetCookies() {
  const std::lock_guard lock(mutex_);
  forgetting_ = true;
  idle_ = false;
  connections_->wake();
}

void Courier::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  becameIdle_.wait(lock, [this] { return idle_; });
}

void Courier::work() {
  while (true) {
    std::unique_lock lock(mutex_);
    const bool forget = std::exchange(forgetting_, false), close = closing_;
    const std::vector<std::shared_ptr<Transfer>> fresh = std::exchange(waiting_, {});
    lock.unlock();

    // Done even when closing, so cookies that were to be forgotten do not stay in the file.
    if (forget) connections_->cookies.clear();
    if (close) return;
    for (const auto& transfer : fresh) connections_->add(transfer);
    connections_->advance();

    lock.lock();
    // Looks at the queue again, as something may have been sent while the lock was open.
    idle_ = !connections_->busy() && waiting_.empty() && !forgetting_;
    lock.unlock();
    becameIdle_.notify_all();
    connections_->sleep();
  }
}

}  // namespace shabgard
