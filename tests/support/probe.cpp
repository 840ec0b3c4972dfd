/*
 * Empties the journal for each test and registers the probe types only once, as the registry may
 * already hold them.
 */
#include "support/probe.h"

#include "platform/scene/registration.h"

namespace shabgard {

ProbeTest::ProbeTest() {
  Probe::journal.clear();
  if (componentTypes().named("Probe")) return;
  componentTypes().add<Probe>("Probe");
  componentTypes().add<EarlyProbe>("EarlyProbe").startsEarly();
}

std::vector<std::string> ProbeTest::heard() { return std::exchange(Probe::journal, {}); }

}  // namespace shabgard
