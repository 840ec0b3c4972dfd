#pragma once

#include <curl/curl.h>

#include <string>

namespace shabgard {

/// The cookies that all requests share, kept across runs in a file that only the user can read.
class CookieJar {
 public:
  /// With no `path` nothing outlives the jar.
  explicit CookieJar(std::string path);
  ~CookieJar();

  void lendTo(CURL* request);
  /// Brings the file up to date, if the cookies have changed.
  void save();
  void clear();

 private:
  std::string text() const;

  std::string path_;
  std::string saved_;
  CURLSH* share_ = curl_share_init();
  CURL* handle_ = curl_easy_init();  ///< Never sends; libcurl lets only a request's handle at the cookies.
};

}  // namespace shabgard
