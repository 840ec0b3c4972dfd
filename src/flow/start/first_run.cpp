/*
 * Runs at each start of the scene: it resets what lasts one run, then uses two stored marks to
 * decide which defaults are still owed. The general defaults come from a table, the aim mode from
 * the code, each under its own mark.
 */
#include "flow/start/first_run.h"

#include "keys/codes.h"
#include "keys/world.h"
#include "platform/content/files.h"
#include "platform/content/reading.h"

namespace shabgard {

namespace {

constexpr std::string_view kBoosts[] = {"healS",  "healM",  "healL",  "power", "speedES",
                                        "speedS", "speedM", "speedL", "ammoM", "ammoL"};

template <class T>
void writeAll(const Node& values) {
  for (const auto& [key, value] : values.entries()) prefs().set(TypedKey<T>(key), value.template as<T>());
}

void writeDefaults() {
  const Node defaults = loadContent("tables/flow/first-run.yaml");
  // Only the inner keys reach the store; the subject merely groups them, and the kind picks the
  // type of the key.
  for (const auto& [subject, kinds] : defaults.entries()) {
    kinds.allowOnly({"int", "float", "string"});
    writeAll<int>(kinds["int"]);
    writeAll<float>(kinds["float"]);
    writeAll<std::string>(kinds["string"]);
  }
  // Comes last, so that the mark stands for a table written to its end.
  prefs().set(keys::defaultsWritten, 1);
}

}  // namespace

void firsttime::start() {
  prefs().set(keys::hordeType, codes::kNormalHorde);
  ResetALLS();
  IsFirst = prefs().get(keys::defaultsWritten);
  isFirst4 = prefs().get(keys::aimDefaultWritten);
  prefs().add(keys::gameRuns);

  if (IsFirst == 0) {
    writeDefaults();
    help->show();
  }
  // Follows the table, so on a fresh install this aim mode has the last word. A store with the
  // general mark but not this one gets it too, over any mode it held.
  if (isFirst4 == 0) {
    prefs().set(keys::aimDefaultWritten, 1);
    prefs().set(keys::aimMode, "onejoy");
  }
}

void firsttime::ResetALLS() {
  prefs().set(keys::checkpointResume, "f");
  for (const std::string_view boost : kBoosts) prefs().set(StringKey{boost}, "reset");
}

void firsttime::Useraggrement() {
  if (prefs().isSet(keys::agreementShown)) return;
  useraggrement->show();
  prefs().setFlag(keys::agreementShown);
}

}  // namespace shabgard
