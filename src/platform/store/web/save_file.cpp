// The save in the browser: the page's IndexedDB, which the page reads whole before the game starts
// (`start.js`). A write is one IndexedDB transaction, so that a frame's changes land together or not at all,
// and it is done when the browser has committed it or refused it.

#include <emscripten.h>

#include <condition_variable>
#include <mutex>

#include "platform/core/log.h"
#include "platform/store/save_file.h"

namespace shabgard {
namespace {

enum Kind { kErased = 0, kWhole = 1, kNumber = 2, kText = 3 };

PreferenceMap* loading = nullptr;

/// How a transaction ended, as the page's thread tells the save's writer, who waits for it.
struct Outcome {
  std::mutex mutex;
  std::condition_variable ended;
  bool known = false;
  std::string refusal;  ///< Why the browser refused it; empty when it was committed.
};

void appendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (const unsigned char letter : text) {
    if (letter == '"' || letter == '\\') {
      out += '\\';
      out += static_cast<char>(letter);
    } else if (letter < 0x20) {
      constexpr std::string_view kHex = "0123456789abcdef";
      out += "\\u00";
      out += kHex[letter >> 4];
      out += kHex[letter & 15];
    } else {
      out += static_cast<char>(letter);
    }
  }
  out += '"';
}

/// The changes as a JSON list of [key, kind, value].
std::string listOf(const PreferenceMap& changes) {
  std::string list = "[";
  for (const auto& [key, value] : changes) {
    if (list.size() > 1) list += ',';
    list += '[';
    appendQuoted(list, key);
    if (const auto* whole = std::get_if<int>(&value)) {
      list += ",1," + std::to_string(*whole);
    } else if (const auto* number = std::get_if<float>(&value)) {
      char digits[32];
      std::snprintf(digits, sizeof digits, ",2,%.9g", static_cast<double>(*number));
      list += digits;
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      list += ",3,";
      appendQuoted(list, *text);
    } else {
      list += ",0,0";
    }
    list += ']';
  }
  return list + "]";
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void shabgard_stored(const char* key, int kind, double number, const char* text) {
  if (!loading) return;
  switch (kind) {
    case kWhole: (*loading)[key] = static_cast<int>(number); break;
    case kNumber: (*loading)[key] = static_cast<float>(number); break;
    case kText: (*loading)[key] = std::string(text); break;
    default: break;
  }
}

// Called on the page's thread when a transaction has ended; `refusal` is empty for one committed.
extern "C" EMSCRIPTEN_KEEPALIVE void shabgard_saved(Outcome* outcome, const char* refusal) {
  const std::lock_guard lock(outcome->mutex);
  outcome->refusal = refusal;
  outcome->known = true;
  outcome->ended.notify_all();
}

SaveFile::Opened SaveFile::open(const std::string& path, PreferenceMap& values) {
  loading = &values;
  const bool opened = MAIN_THREAD_EM_ASM_INT({ return Module.shabgardSave.readInto(Module._shabgard_stored); });
  loading = nullptr;
  if (!opened) {
    log("Progress will not be saved: the browser keeps no storage for this page");
    return {.trouble = SaveTrouble::NotSaved};
  }
  return {.file = std::unique_ptr<SaveFile>(new SaveFile(path))};
}

// The page's database is never set aside: a write that the browser refuses is tried again, as one that
// finds the disk full, and nothing else is wrong with the file.
SaveFile::Opened SaveFile::replace(std::unique_ptr<SaveFile> broken) { return {.file = std::move(broken)}; }

SaveFile::~SaveFile() = default;

std::optional<SaveFile::Failure> SaveFile::write(const PreferenceMap& changes) {
  // The page's thread owns the database. This is the save's own thread, which waits for the page to say how
  // the transaction ended; the page never waits for it (see `Preferences::hurry`).
  Outcome outcome;
  char* list = strdup(listOf(changes).c_str());
  MAIN_THREAD_ASYNC_EM_ASM({ Module.shabgardSave.write(UTF8ToString($0), $1); _free($0); }, list, &outcome);
  std::unique_lock lock(outcome.mutex);
  outcome.ended.wait(lock, [&] { return outcome.known; });
  if (outcome.refusal.empty()) return std::nullopt;
  return Failure{.reason = "the browser refused it: " + outcome.refusal};
}

}  // namespace shabgard
