#include "platform/render/picture.h"

#include <algorithm>
#include <mutex>

#include "platform/content/files.h"
#include "platform/core/string_map.h"
#include "platform/core/strings.h"
#include "platform/render/art/svg_sheet.h"

namespace shabgard {
namespace {

SvgSheets& sheets() {
  static SvgSheets instance;
  return instance;
}

std::string pathOf(std::string_view file) { return concat("art/", file, ".svg"); }

std::optional<SvgPicture> readPicture(std::string_view file, std::string_view id) {
  const std::vector<std::string> ids = sheets().ids(pathOf(file));
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) return std::nullopt;
  return sheets().flatten(pathOf(file), id);
}

}  // namespace

struct Picture::Data {
  std::string name;
  SvgPicture art;
};

Picture Picture::find(std::string_view name) {
  static std::mutex mutex;
  static StringMap<Data> known;  // its entries stay where they are as it grows
  Picture picture;
  {
    const std::lock_guard lock(mutex);
    if (const auto entry = known.find(name); entry != known.end()) {
      picture.data_ = &entry->second;
      return picture;
    }
  }
  // Read outside the lock, so that helpers reading other pictures ahead hold up no one; a picture that two
  // threads reach at once is read twice, and the first one kept is the one used.
  const size_t slash = name.rfind('/');
  std::optional<SvgPicture> art;
  if (slash != std::string_view::npos) art = readPicture(name.substr(0, slash), name.substr(slash + 1));
  if (!art) art = readPicture(name, "");
  if (!art) return {};
  const std::lock_guard lock(mutex);
  picture.data_ = &known.try_emplace(std::string(name), Data{std::string(name), std::move(*art)}).first->second;
  return picture;
}

void Picture::readAhead(std::string_view name) {
  try {
    find(name);
  } catch (const ContentError&) {
    // The load that names the picture reads it again and reports the fault.
  }
}

Picture Picture::named(std::string_view name) { return fromContent(Node(std::string(name))); }

Picture Picture::fromContent(const Node& name) {
  if (!name || name.text().empty()) return {};
  const Picture picture = find(name.text());
  if (!picture) name.unknownName("picture", name.text(), allNames());
  return picture;
}

std::vector<std::string> Picture::allNames() {
  std::vector<std::string> names;
  for (const std::string& file : listContent("art", ".svg")) {
    for (const std::string& id : sheets().ids(pathOf(file)))
      names.push_back(id.empty() ? file : file + "/" + id);
  }
  return names;
}

std::string_view Picture::name() const { return data_ ? data_->name : std::string_view(); }

Bounds Picture::bounds() const {
  if (!data_) return {};
  const SvgPicture& box = data_->art;
  return {{box.left, -box.top - box.height}, {box.left + box.width, -box.top}};
}

bool Picture::sliced() const { return data_ && art().slice > 0; }
const SvgPicture& Picture::art() const { return data_->art; }

}  // namespace shabgard
