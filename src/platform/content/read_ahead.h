#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/content/node.h"
#include "platform/core/service.h"
#include "platform/core/string_map.h"

namespace shabgard {

/// Parses, on helper threads, the content files that the files parsed so far name, before a load asks for
/// them: parsing is most of a scene's first load, and the files can be parsed side by side while the load
/// works through them in order. What it parses is kept as a load would keep it. A file that it cannot
/// parse is left to the load that needs it, which reports the fault. The pictures named are read ahead
/// too, by the reader given.
class ReadAhead : public Service<ReadAhead> {
 public:
  /// Reads the picture of that name, if there is one, and keeps it for the load; reports no fault.
  using PictureReader = void (*)(std::string_view name);

  /// As many helpers as this system can give, none in a browser.
  explicit ReadAhead(PictureReader readPicture = nullptr);
  explicit ReadAhead(int helpers, PictureReader readPicture = nullptr);
  ~ReadAhead();

  /// Queues the templates, tables and animations that a parsed tree names.
  void scan(const Node& tree);
  /// Waits until the helpers have parsed all that was queued.
  void settle();

 private:
  struct Names;
  /// A content file's path to parse ("templates/ui/button.yaml"), or a picture's name to read.
  struct Job {
    std::string name;
    bool picture = false;
    bool late = false;  ///< Needed only as the scene is built, once all its templates are worked out.
  };

  void work();
  void gather(const Node& node, std::vector<Job>& jobs) const;

  const int wanted_;
  const PictureReader readPicture_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::condition_variable idle_;
  bool stopping_ = false;
  int busy_ = 0;
  std::deque<Node> toScan_;
  std::deque<Job> toDo_;
  std::unordered_set<std::string, StringHash, std::equal_to<>> queued_;  ///< Each job is done once.
  std::once_flag listed_;
  std::unique_ptr<const Names> names_;  ///< The content files that may be named, once listed.
  std::vector<std::thread> helpers_;
};

}  // namespace shabgard
