#include "platform/content/read_ahead.h"

#include <algorithm>

#include "platform/content/files.h"
#include "platform/core/free_memory.h"
#include "platform/core/strings.h"

namespace shabgard {
namespace {

/// The folders whose files are named by path below them ("ui/button"), with their ending.
constexpr std::pair<std::string_view, std::string_view> kNamedFolders[] = {
    {"templates", ".yaml"}, {"tables", ".yaml"}, {"animations", ".yaml"}};

int helpersOfThisSystem() {
#ifdef __EMSCRIPTEN__
  return 0;  // a browser's threads are a fixed set of workers, which the pictures need
#else
  constexpr int kMostHelpers = 7;  // beyond these, more helpers only wait for the load to catch up
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMostHelpers);
#endif
}

/// Whether a text could be the path of a file below one of the named folders.
bool mayBePath(std::string_view text) {
  return text.size() < 100 && text.find('/') != text.npos && text.find_first_of(" $\n") == text.npos;
}

}  // namespace

struct ReadAhead::Names {
  std::unordered_set<std::string, StringHash, std::equal_to<>> files;  ///< "templates/ui/button.yaml"
  /// The art files ("ui/icons"). A picture's name ("enemies/drone") may also be a template's; such a text
  /// most likely means the picture.
  std::unordered_set<std::string, StringHash, std::equal_to<>> pictures;
  /// The files of sounds ("guns"), each named with its file ("guns/shot").
  std::unordered_set<std::string, StringHash, std::equal_to<>> sounds;
};

ReadAhead::ReadAhead(PictureReader readPicture) : ReadAhead(helpersOfThisSystem(), readPicture) {}

ReadAhead::ReadAhead(int helpers, PictureReader readPicture) : wanted_(helpers), readPicture_(readPicture) {}

ReadAhead::~ReadAhead() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // None is started once stopping is set.
  for (std::thread& helper : helpers_) helper.join();
}

void ReadAhead::scan(const Node& tree) {
  if (wanted_ == 0) return;
  {
    const std::lock_guard lock(mutex_);
    if (stopping_) return;
    toScan_.push_back(tree);
    // Started by the first file parsed, so that an engine that parses nothing starts none.
    while (std::ssize(helpers_) < wanted_) helpers_.emplace_back([this] { work(); });
  }
  changed_.notify_one();
}

void ReadAhead::work() {
  std::call_once(listed_, [this] {
    auto names = std::make_unique<Names>();
    for (const auto& [folder, ending] : kNamedFolders) {
      for (const std::string& name : listContent(folder, ending))
        names->files.insert(concat(folder, "/", name, ending));
    }
    for (std::string& name : listContent("art", ".svg")) names->pictures.insert(std::move(name));
    for (std::string& name : listContent("sounds", ".yaml")) names->sounds.insert(std::move(name));
    names_ = std::move(names);
  });

  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !toScan_.empty() || !toDo_.empty(); });
    if (stopping_) return;
    ++busy_;
    // Scans first: they find the work.
    if (!toScan_.empty()) {
      const Node tree = std::move(toScan_.front());
      toScan_.pop_front();
      lock.unlock();
      std::vector<Job> jobs;
      gather(tree, jobs);
      lock.lock();
      // Templates and tables ahead of what was queued before, as the load works through a file's templates
      // depth first; pictures and sounds after all of it, as they are wanted only once the scene is built.
      int added = 0, early = 0;
      for (Job& job : jobs) {
        // A file's path ends in ".yaml", a picture's name never does, so one set serves both.
        if (!queued_.insert(job.name).second) continue;
        if (job.late) {
          toDo_.push_back(std::move(job));
        } else {
          toDo_.insert(toDo_.begin() + early++, std::move(job));
        }
        ++added;
      }
      if (added > 1) changed_.notify_all();
    } else {
      const Job job = std::move(toDo_.front());
      toDo_.pop_front();
      lock.unlock();
      if (job.picture) {
        readPicture_(job.name);
      } else {
        parseAhead(job.name);
      }
      lock.lock();
    }
    if (--busy_ == 0 && toScan_.empty() && toDo_.empty()) {
      idle_.notify_all();
      // What the helpers freed as they parsed and read lies in heaps of their own, which the load does not
      // reuse: handed back, it does not add to the load's peak.
      lock.unlock();
      returnFreedMemory();
      lock.lock();
    }
  }
}

void ReadAhead::settle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return stopping_ || (busy_ == 0 && toScan_.empty() && toDo_.empty()); });
}

void ReadAhead::gather(const Node& node, std::vector<Job>& jobs) const {
  if (node.isList()) {
    for (const Node& item : node.items()) gather(item, jobs);
    return;
  }
  if (node.isMap()) {
    for (const auto& [key, value] : node.entries()) gather(value, jobs);
    return;
  }
  if (!node.isText() || !mayBePath(node.text())) return;
  const std::string& text = node.text();
  if (names_->pictures.contains(text)) {
    if (readPicture_) jobs.push_back({text, true, true});
    return;
  }
  bool named = false;
  for (const auto& [folder, ending] : kNamedFolders) {
    std::string path = concat(folder, "/", text, ending);
    if (!names_->files.contains(path)) continue;
    jobs.push_back({std::move(path)});
    named = true;
  }
  if (named) return;
  // A symbol of a sheet ("ui/icons/back"), or a sound of a file of sounds ("guns/shot").
  const std::string_view file = std::string_view(text).substr(0, text.rfind('/'));
  if (readPicture_ && names_->pictures.contains(file)) jobs.push_back({text, true, true});
  if (names_->sounds.contains(file)) jobs.push_back({concat("sounds/", file, ".yaml"), false, true});
}

}  // namespace shabgard
