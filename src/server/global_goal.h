#pragma once

#include <cstdint>
#include <string>

namespace shabgard::server {

/// The global goal's reply when all players together have made this many kills. The goal is a ladder with one
/// gift on each step: every step reached is a row that carries its gift, and the last row is the step ahead.
std::string globalGoalRows(int64_t kills);

}  // namespace shabgard::server
