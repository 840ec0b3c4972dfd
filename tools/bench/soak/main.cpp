// soak: whether memory stays flat over a long fight and over many scene changes. As the run goes on it prints
// the resident size and the heap in use, in MiB, and the objects in the world.
//
//     build/soak horde MINUTES            simulated minutes of the horde mode, stage after stage
//     build/soak fight MINUTES ENEMIES    simulated minutes of a fight in which the fallen are replaced
//     build/soak scenes COUNT             scene changes through the menu and every level

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "bench/fight_scene.h"
#include "bench/soak/horde_run.h"
#include "drive/driver.h"
#include "platform/scene/world.h"

namespace shabgard {
namespace {

/// What the heap holds in use, in all its arenas: the resident size less what the allocator keeps free.
double heapMiB() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

int objectsBelow(const Object& object) {
  int count = 1;
  for (const auto& child : object.children()) count += objectsBelow(*child);
  return count;
}

/// The objects in the world, templates not counted.
int objects() {
  int count = 0;
  for (const auto& top : world().tops()) count += objectsBelow(*top);
  return count;
}

double residentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void fight(int minutes, int enemies) {
  FightScene fight(enemies, false);
  int rasterised = 0;
  std::printf("minute  resident_MiB  heap_MiB  objects  enemies_spawned  pictures_rasterised\n");
  for (int minute = 0; minute <= minutes; ++minute) {
    std::printf("%6d  %12.1f  %8.1f  %7d  %15d  %19d\n", minute, residentMiB(), heapMiB(), objects(),
                fight.spawned(), rasterised);
    std::fflush(stdout);
    if (minute == minutes) break;
    for (int frame = 0; frame < 60 * FightScene::kFramesPerSecond; ++frame) {
      fight.frame();
      rasterised += fight.rasteriseNew();  // as a window would, which also empties the atlas's queue
      if (fight.dueForTopUp()) fight.topUp();
    }
  }
}

void horde(int minutes) {
  HordeRun run;
  int rasterised = 0;
  std::printf("minute  resident_MiB  heap_MiB  objects  stages  kills  perks_chosen  pictures_rasterised\n");
  for (int minute = 0; minute <= minutes; ++minute) {
    std::printf("%6d  %12.1f  %8.1f  %7d  %6d  %5d  %12d  %19d\n", minute, residentMiB(), heapMiB(),
                objects(), run.stages(), run.kills(), run.perksChosen(), rasterised);
    std::fflush(stdout);
    if (minute == minutes) break;
    for (int frame = 0; frame < 60 * HordeRun::kFramesPerSecond; ++frame) rasterised += run.frame();
  }
}

void scenes(int changes) {
  std::ostringstream printed;
  Driver driver(driverOptions(), 60, printed);
  driver.execute("list scenes");
  std::vector<std::string> names;
  std::istringstream lines(printed.str());
  for (std::string name; std::getline(lines, name);) names.push_back(name);

  std::printf("changes  resident_MiB  heap_MiB  objects\n");
  for (int change = 0; change <= changes; ++change) {
    if (change % 20 == 0) {
      std::printf("%7d  %12.1f  %8.1f  %7d\n", change, residentMiB(), heapMiB(), objects());
      std::fflush(stdout);
    }
    if (change == changes) break;
    // Every other change goes back to the menu, as a player does.
    driver.execute("scene " + (change % 2 ? "menu" : names[(change / 2) % names.size()]));
    driver.execute("wait 0.5");
  }
}

}  // namespace
}  // namespace shabgard

int main(int count, char** words) {
  const std::string mode = count > 1 ? words[1] : "";
  if (mode == "horde" && count == 3) {
    shabgard::horde(std::stoi(words[2]));
  } else if (mode == "fight" && count == 4) {
    shabgard::fight(std::stoi(words[2]), std::stoi(words[3]));
  } else if (mode == "scenes" && count == 3) {
    shabgard::scenes(std::stoi(words[2]));
  } else {
    std::cerr << "usage: soak horde MINUTES | soak fight MINUTES ENEMIES | soak scenes COUNT\n";
    return 1;
  }
  // Without tearing down, so that what a heap profiler finds left over is what the run held at its end.
  std::fflush(stdout);
  std::_Exit(0);
}
