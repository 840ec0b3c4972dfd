#pragma once

#include <map>
#include <string>

#include "online/protocol/record_format.h"

namespace shabgard::server {

/// Thrown to end a request with this status and text, before anything is stored.
struct Refusal {
  int status;
  std::string text;
};

/// The fields of a URL-encoded form. Whatever is malformed or missing is refused with status 400.
class PostedForm {
 public:
  explicit PostedForm(std::string_view body);

  const std::string& operator[](const std::string& name) const;
  protocol::Record record() const;

 private:
  std::map<std::string, std::string> fields_;
};

/// Whether a text can stand in a reply: valid UTF-8 with no separator and no control character.
bool isPlainValue(std::string_view text);

}  // namespace shabgard::server
