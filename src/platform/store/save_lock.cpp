#include "platform/store/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace shabgard {

// On a file of its own beside the save, which stays in place when the save is set aside.
std::unique_ptr<SaveLock> SaveLock::take(const std::string& savePath) {
  const int file = open((savePath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file < 0) return std::unique_ptr<SaveLock>(new SaveLock(-1));  // a save that cannot be made tells later
  if (flock(file, LOCK_EX | LOCK_NB) != 0) {
    close(file);
    return nullptr;
  }
  return std::unique_ptr<SaveLock>(new SaveLock(file));
}

SaveLock::~SaveLock() {
  if (file_ >= 0) close(file_);
}

}  // namespace shabgard
