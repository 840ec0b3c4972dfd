#include "server/web_page.h"

#include <httplib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

namespace shabgard::server {
namespace {

namespace fs = std::filesystem;

struct PageFile {
  const char* name;
  const char* type;
  bool textual;  ///< The server library compresses these itself for a browser that takes it.
};

/// What the browser build is made of; nothing else in its folder is served. The library compresses a text
/// body again for each request, brotli where the browser takes it, which takes a second for the program's
/// script, and a dozen of the page's threads ask for it: so the scripts go, from their ".gz", as JavaScript
/// of a type that the library leaves alone.
constexpr PageFile kFiles[] = {
    {"index.html", "text/html; charset=utf-8", true},
    {"shabgard.js", "application/x-javascript", false},
    {"shabgard.worker.js", "application/x-javascript", false},
    {"shabgard.wasm", "application/wasm", false},
    {"shabgard.data", "application/octet-stream", false},
};

std::string contentsOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

/// One file as it is served: read once, in both forms, and tagged by its size and time.
struct Served {
  std::string type;
  std::string plain;
  std::string compressed;  ///< Empty when there is no compressed form.
  std::string tag;
};

bool takesCompressed(const httplib::Request& request) {
  return request.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
}

void answer(const Served& file, const httplib::Request& request, httplib::Response& response) {
  // The page runs helper threads, which need a page isolated from other sites.
  response.set_header("Cross-Origin-Opener-Policy", "same-origin");
  response.set_header("Cross-Origin-Embedder-Policy", "require-corp");
  response.set_header("Cross-Origin-Resource-Policy", "same-origin");
  // Kept by the browser, and asked after each time: a new build has the same names.
  response.set_header("Cache-Control", "no-cache");
  response.set_header("ETag", file.tag);
  response.set_header("Vary", "Accept-Encoding");
  if (request.get_header_value("If-None-Match") == file.tag) {
    response.status = 304;
    return;
  }
  if (!file.compressed.empty() && takesCompressed(request)) {
    response.set_header("Content-Encoding", "gzip");
    response.set_content(file.compressed, file.type);
  } else {
    response.set_content(file.plain, file.type);
  }
}

}  // namespace

void addPage(httplib::Server& https, std::set<std::string>& served) {
  const char* setting = std::getenv("SHABGARD_PAGE");
  if (!setting || !*setting) return;
  const fs::path folder = setting;
  std::error_code error;
  for (const PageFile& entry : kFiles) {
    const fs::path path = folder / entry.name;
    if (!fs::is_regular_file(path, error)) {
      std::fprintf(stderr, "shabgard-server: the page has no %s\n", path.c_str());
      continue;
    }
    auto file = std::make_shared<Served>();
    file->type = entry.type;
    file->plain = contentsOf(path);
    if (!entry.textual && fs::is_regular_file(path.string() + ".gz", error)) {
      file->compressed = contentsOf(path.string() + ".gz");
    }
    const auto time = fs::last_write_time(path, error).time_since_epoch().count();
    file->tag = "\"" + std::to_string(file->plain.size()) + "-" + std::to_string(time) + "\"";

    const std::string at = entry.name == std::string_view("index.html") ? "/" : std::string("/") + entry.name;
    served.insert("GET " + at);
    https.Get(at, [file](const httplib::Request& request, httplib::Response& response) {
      answer(*file, request, response);
    });
  }
}

}  // namespace shabgard::server
