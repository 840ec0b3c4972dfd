// Requests in a browser go through its fetch, to the server that served the page. The browser keeps the
// connections and the cookies (the server's are out of a script's reach), and calls back on the page's
// thread, so nothing here waits.

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

#include "platform/core/strings.h"
#include "platform/net/courier.h"

namespace shabgard {
namespace {

constexpr size_t kLargestReply = 1 << 20;
constexpr std::uint16_t kUnreachable = 0;  ///< The status of a request that had no answer.

}  // namespace

class Courier::Connections {};

Courier::Courier(const std::string&) {}

Courier::~Courier() = default;

void Courier::send(std::shared_ptr<Transfer> transfer) {
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strcpy(attributes.requestMethod, transfer->form ? "POST" : "GET");
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attributes.timeoutMSecs = static_cast<unsigned>(transfer->timeLimit * 1000);
  static const char* const kFormHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
  if (transfer->form) {
    attributes.requestHeaders = kFormHeaders;
    attributes.requestData = transfer->form->data();
    attributes.requestDataSize = transfer->form->size();
  }
  // The fetch holds the transfer alive until it answers, whoever else lets go of it.
  attributes.userData = new std::shared_ptr<Transfer>(transfer);
  attributes.onsuccess = attributes.onerror = [](emscripten_fetch_t* fetch) {
    const std::unique_ptr<std::shared_ptr<Transfer>> held(static_cast<std::shared_ptr<Transfer>*>(fetch->userData));
    Transfer& transfer = **held;
    Reply& reply = transfer.reply;
    if (fetch->numBytes > kLargestReply) {
      reply.error = "The reply is too large";
    } else {
      reply.body.assign(fetch->data, fetch->numBytes);
      if (fetch->status == kUnreachable) {
        reply.error = "The server cannot be reached";
      } else if (fetch->status < 200 || fetch->status > 299) {
        reply.error = concat("HTTP ", static_cast<int>(fetch->status));
      }
    }
    emscripten_fetch_close(fetch);
    transfer.finished = true;
  };
  emscripten_fetch(&attributes, transfer->url.c_str());
}

void Courier::forgetCookies() {}

void Courier::waitUntilIdle() {}

}  // namespace shabgard
