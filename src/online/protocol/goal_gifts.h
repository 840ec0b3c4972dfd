#pragma once

#include <string>
#include <vector>

namespace shabgard::protocol {

/// A preference key that a row of the global goal may write.
struct GoalGift {
  std::string key;
  std::string value;  ///< What our server sends for it.
  bool isInteger = false;
};

/// All of them, in the order in which our server hands them out. The game stores no other key from a reply.
const std::vector<GoalGift>& goalGifts();

}  // namespace shabgard::protocol
