#pragma once

#include "platform/net/web.h"

namespace shabgard {

/// Makes a request outside any routine and waits for its reply: a post if there is a form, else a get.
inline Reply fetch(const std::string& url, const Form& form = {}) {
  const Request request = form.empty() ? get(url) : post(url, form);
  web().beginFrame();
  return request.await_resume();
}

}  // namespace shabgard
