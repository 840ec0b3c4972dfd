#pragma once

#include <memory>
#include <string>

namespace shabgard {

/// Holds a save for one running copy of the game, so that two copies never write over each other. The lock
/// is the system's own and goes with the process, however it ends.
class SaveLock {
 public:
  /// None if another copy holds the save.
  static std::unique_ptr<SaveLock> take(const std::string& savePath);
  ~SaveLock();

 private:
  explicit SaveLock(int file) : file_(file) {}
  int file_;
};

}  // namespace shabgard
