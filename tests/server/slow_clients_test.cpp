/*
 * Checks that the server is not held up by clients that send slowly or nothing at all, and that it
 * refuses bad requests from their heads alone. RawClient opens a plain TCP connection, then speaks
 * TLS over it by hand, so a test can stop at any byte. The server gives a request two seconds to
 * arrive here, which lets the tests outwait it. The last test calls the framing function directly,
 * without a network.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <vector>

#include "online/protocol/endpoints.h"
#include "server/request_front.h"
#include "support/fetch.h"
#include "support/real_server.h"

namespace shabgard {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::StartsWith;

/// A client that speaks to the server's socket by hand, as slowly as it likes.
class RawClient {
 public:
  // This only connects. Call shakeHands before send or reply, as both work on the TLS session that
  // it makes.
  explicit RawClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &place.sin_addr);
    EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&place), sizeof place), 0);
  }
  ~RawClient() {
    if (tls_) SSL_free(tls_);
    // SSL_set_fd does not hand over the socket, so freeing the session leaves it open and it is
    // closed here.
    close(socket_);
  }

  void shakeHands(SSL_CTX* context) {
    tls_ = SSL_new(context);
    SSL_set_fd(tls_, socket_);
    ASSERT_EQ(SSL_connect(tls_), 1);
  }
  void send(std::string_view bytes) {
    ASSERT_EQ(SSL_write(tls_, bytes.data(), static_cast<int>(bytes.size())), static_cast<int>(bytes.size()));
  }
  /// What the server says before it stops or a second passes.
  std::string reply() {
    std::string text;
    char chunk[4096];
    // SSL_pending is asked first because bytes that OpenSSL has already taken off the socket are
    // invisible to poll, which would then wait for nothing.
    for (pollfd wait{socket_, POLLIN, 0}; SSL_pending(tls_) > 0 || poll(&wait, 1, 1000) > 0;) {
      const int count = SSL_read(tls_, chunk, sizeof chunk);
      if (count <= 0) break;
      text.append(chunk, static_cast<size_t>(count));
    }
    return text;
  }
  /// Whether the server has closed the connection, after what it sent unasked (such as session tickets).
  bool closedByServer() {
    char chunk[4096];
    ssize_t count;
    while ((count = recv(socket_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0) continue;
    // Zero means that the server ended the stream. On a connection that is still open,
    // MSG_DONTWAIT makes recv return -1 instead of blocking.
    return count == 0;
  }

 private:
  int socket_;
  SSL* tls_ = nullptr;
};

class SlowClientsTest : public EmptySceneTest {
 protected:
  SlowClientsTest() : server(limits()) {
    server.serveGame();
    // The handshake must succeed whatever certificate the test server shows.
    SSL_CTX_set_verify(context_.get(), SSL_VERIFY_NONE, nullptr);
  }
  static server::Limits limits() {
    server::Limits limits;
    limits.timeToArrive = 2s;
    return limits;
  }

  RealServer server;
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context_{SSL_CTX_new(TLS_client_method()),
                                                                   SSL_CTX_free};
};

TEST_F(SlowClientsTest, HundredsOfSlowAndIdleClientsCostNoOneElseAMoment) {
  std::vector<std::unique_ptr<RawClient>> idle, slow;
  for (int i = 0; i < 100; ++i) {
    idle.push_back(std::make_unique<RawClient>(server.port()));
    slow.push_back(std::make_unique<RawClient>(server.port()));
    slow.back()->shakeHands(context_.get());
    // Only 4 of the 40 promised body bytes are sent, so this request never becomes whole. The idle
    // clients do not even begin the handshake.
    slow.back()->send("POST /loginyib.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 40\r\n\r\nuser");
  }
  for (int i = 0; i < 5; ++i) {
    const auto begun = Clock::now();
    EXPECT_FALSE(fetch(serverAddress(protocol::kBoardPaths[0].rows)).failed());
    EXPECT_LT(Clock::now() - begun, 1s);
  }

  std::this_thread::sleep_for(limits().timeToArrive + 1s);
  for (const auto& client : idle) EXPECT_TRUE(client->closedByServer());
  for (const auto& client : slow) EXPECT_TRUE(client->closedByServer());
  EXPECT_FALSE(fetch(serverAddress(protocol::kGlobalGoalPath)).failed());
}

TEST_F(SlowClientsTest, ARequestTooLargeForItsMethodIsRefusedBeforeItsBodyComes) {
  // No case sends a body, so each status must follow from the head. They cover lengths that are
  // too large, missing, contradictory and negative.
  const std::pair<const char*, const char*> cases[] = {
      {"GET /getPlayers_yib.php HTTP/1.1\r\nContent-Length: 300000000\r\n\r\n", "HTTP/1.1 413"},
      {"POST /Setinfoyib.php HTTP/1.1\r\nContent-Length: 65537\r\n\r\n", "HTTP/1.1 413"},
      {"PUT /Setinfoyib.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 411"},
      {"GET /getPlayers_yib.php HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", "HTTP/1.1 400"},
      {"GET /getPlayers_yib.php HTTP/1.1\r\nContent-Length: -1\r\n\r\n", "HTTP/1.1 400"},
  };
  for (const auto& [head, status] : cases) {
    RawClient client(server.port());
    client.shakeHands(context_.get());
    client.send(head);
    EXPECT_THAT(client.reply(), StartsWith(status)) << head;
  }
  RawClient client(server.port());
  client.shakeHands(context_.get());
  // The request line never ends, so the server must give up on its size without waiting for a line
  // break.
  client.send("GET /" + std::string(9000, 'a'));
  EXPECT_THAT(client.reply(), StartsWith("HTTP/1.1 431"));
}

TEST(RequestFramingTest, ARequestIsWholeWithItsDeclaredBody) {
  const server::Limits limits;
  const std::string head = "POST /a HTTP/1.1\r\ncontent-length:  3 \r\n\r\n";
  // Length 0 means that more bytes are needed: 2 of the 3 body bytes are here. In the next check
  // the trailing GET belongs to a following request and is not counted.
  EXPECT_EQ(server::frameRequest(head + "ab", limits).length, 0u);
  EXPECT_EQ(server::frameRequest(head + "abcGET", limits).length, head.size() + 3);
  // Without a declared body the request ends with its head: 15 characters and two line ends of 2
  // bytes each.
  EXPECT_EQ(server::frameRequest("GET /a HTTP/1.1\r\n\r\n", limits).length, 19u);
  EXPECT_TRUE(
      server::frameRequest("POST /a HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 9\r\n\r\n", limits)
          .waitsToContinue);
}

}  // namespace
}  // namespace shabgard
