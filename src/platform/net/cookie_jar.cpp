/*
 * Keeps cookies in a libcurl share that each request joins through `lendTo`, and mirrors them as
 * lines of text in a file. The constructor loads that file, and `save` writes it again once the
 * text differs from what was last stored.
 */
#include "platform/net/cookie_jar.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "platform/core/log.h"

namespace shabgard {
namespace {

bool replacePrivateFile(const std::string& path, const std::string& text) {
  // The text goes to a draft that then takes the file's place, so a failure halfway leaves the old
  // cookies whole. The fsync comes first, so that the rename cannot reach the disk ahead of the
  // text.
  const std::string draft = path + ".new";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return false;
  const bool written = write(file, text.data(), text.size()) == std::ssize(text) && fsync(file) == 0;
  close(file);
  return written && std::rename(draft.c_str(), path.c_str()) == 0;
}

}  // namespace

CookieJar::CookieJar(std::string path) : path_(std::move(path)) {
  // The share gets no lock functions, so the handles that join it must not run on several threads
  // at once.
  curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  // The handle joins before the lines are read, so that they land in the share.
  lendTo(handle_);
  std::ifstream file(path_);
  for (std::string line; std::getline(file, line);)
    curl_easy_setopt(handle_, CURLOPT_COOKIELIST, line.c_str());
  saved_ = text();
}

CookieJar::~CookieJar() {
  // libcurl refuses to free a share that a handle still uses, so the handle goes first.
  curl_easy_cleanup(handle_);
  curl_share_cleanup(share_);
}

void CookieJar::lendTo(CURL* request) {
  curl_easy_setopt(request, CURLOPT_SHARE, share_);
  curl_easy_setopt(request, CURLOPT_COOKIEFILE, "");  // Reads no file, but turns cookies on.
}

void CookieJar::save() {
  const std::string now = text();
  if (path_.empty() || now == saved_) return;
  // An empty jar removes its file. `saved_` changes only on success, so the next `save` tries
  // again after a failure.
  if (now.empty() ? std::remove(path_.c_str()) == 0 : replacePrivateFile(path_, now)) {
    saved_ = now;
  } else {
    log("cannot write " + path_);
  }
}

void CookieJar::clear() {
  curl_easy_setopt(handle_, CURLOPT_COOKIELIST, "ALL");
  save();
}

std::string CookieJar::text() const {
  curl_slist* cookies = nullptr;
  curl_easy_getinfo(handle_, CURLINFO_COOKIELIST, &cookies);
  std::string lines;
  for (const curl_slist* cookie = cookies; cookie; cookie = cookie->next)
    lines.append(cookie->data).append("\n");
  // libcurl leaves the freeing of this list to the caller.
  curl_slist_free_all(cookies);
  return lines;
}

}  // namespace shabgard
