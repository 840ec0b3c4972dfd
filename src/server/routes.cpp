/*
 * Runs the HTTP library's request handling over memory instead of a socket. The library reads the
 * request through a stream, which gathers the response in a string, and that string leaves as the
 * reply.
 */
#include "server/routes.h"

#include <algorithm>
#include <cstring>

namespace shabgard::server {
namespace {

/// A request that has come whole, and the reply that is written for it.
class HeldRequest : public httplib::Stream {
 public:
  HeldRequest(std::string_view request, const std::string& address) : request_(request), address_(address) {}

  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  // Never waits: with 10 bytes left, a read of 4096 copies 10 and the next returns 0, the end of
  // the stream.
  ssize_t read(char* bytes, size_t size) override {
    size = std::min(size, request_.size() - taken_);
    std::memcpy(bytes, request_.data() + taken_, size);
    taken_ += size;
    return static_cast<ssize_t>(size);
  }
  ssize_t write(const char* bytes, size_t size) override {
    reply.append(bytes, size);
    return static_cast<ssize_t>(size);
  }
  // The library copies this into the request's remote_addr, by which sign-ups and logins are
  // throttled.
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = address_;
    port = 0;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip.clear();
    port = 0;
  }
  socket_t socket() const override { return INVALID_SOCKET; }

  std::string reply;

 private:
  // Borrowed, like the address, so the stream must not outlive the call to answer().
  std::string_view request_;
  size_t taken_ = 0;
  const std::string& address_;
};

}  // namespace

Reply Routes::answer(std::string_view request, const std::string& address) {
  HeldRequest held(request, address);
  bool closed = false;
  process_request(held, false, closed, [](httplib::Request&) {});
  return {std::move(held.reply), !closed};
}

}  // namespace shabgard::server
