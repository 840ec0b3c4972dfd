// soak: whether memory stays flat over a long fight and over many scene changes. It prints the resident
// memory as the run goes on, in MiB.
//
//     build/soak fight MINUTES ENEMIES    simulated minutes of a fight in which the fallen are replaced
//     build/soak scenes COUNT             scene changes through the menu and every level

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "bench/fight_scene.h"
#include "drive/driver.h"

namespace shabgard {
namespace {

double residentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void fight(int minutes, int enemies) {
  FightScene fight(enemies, false);
  int rasterised = 0;
  std::printf("minute  resident_MiB  enemies_spawned  pictures_rasterised\n");
  for (int minute = 0; minute <= minutes; ++minute) {
    std::printf("%6d  %12.1f  %15d  %19d\n", minute, residentMiB(), fight.spawned(), rasterised);
    std::fflush(stdout);
    if (minute == minutes) break;
    for (int frame = 0; frame < 60 * FightScene::kFramesPerSecond; ++frame) {
      fight.frame();
      rasterised += fight.rasteriseNew();  // as a window would, which also empties the atlas's queue
      if (fight.dueForTopUp()) fight.topUp();
    }
  }
}

void scenes(int changes) {
  std::ostringstream printed;
  Driver driver(driverOptions(), 60, printed);
  driver.execute("list scenes");
  std::vector<std::string> names;
  std::istringstream lines(printed.str());
  for (std::string name; std::getline(lines, name);) names.push_back(name);

  std::printf("changes  resident_MiB\n");
  for (int change = 0; change <= changes; ++change) {
    if (change % 20 == 0) std::printf("%7d  %12.1f\n", change, residentMiB()), std::fflush(stdout);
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
  if (mode == "fight" && count == 4) {
    shabgard::fight(std::stoi(words[2]), std::stoi(words[3]));
  } else if (mode == "scenes" && count == 3) {
    shabgard::scenes(std::stoi(words[2]));
  } else {
    std::cerr << "usage: soak fight MINUTES ENEMIES | soak scenes COUNT\n";
    return 1;
  }
}
