/*
 * Runs the server from three arguments until SIGINT, SIGTERM or SIGHUP arrives. `main` then just
 * waits, and leaving the `try` block destroys the server before the process ends.
 */
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <exception>

#include "online/protocol/plain_text.h"
#include "server/web_server.h"

int main(int count, char** arguments) {
  const int port = count == 4 ? shabgard::protocol::integerOf(arguments[3]).value_or(-1) : -1;
  if (port < 0 || port > 65535) {
    std::fputs("usage: shabgard-server FOLDER ADDRESS PORT\n", stderr);
    return 2;
  }
  // Takes all access from group and others for files made later, so it must come before the server
  // is constructed.
  umask(S_IRWXG | S_IRWXO);

  // Blocked before any thread starts, so that these signals reach only the wait below.
  sigset_t endings;
  sigemptyset(&endings);
  for (int ending : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, ending);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  try {
    const shabgard::server::WebServer server(arguments[1], arguments[2], port);
    std::printf("https://%s:%d\n", arguments[2], server.port());
    // Output to a pipe is buffered, and the wait below would hold the line back.
    std::fflush(stdout);
    int ending = 0;
    sigwait(&endings, &ending);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "shabgard-server: %s\n", error.what());
    return 1;
  }
}
