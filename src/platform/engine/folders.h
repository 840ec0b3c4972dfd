#pragma once

#include <string>

namespace shabgard {

/// The folder that holds the running program, with a closing slash.
std::string programFolder();
/// The user's own folder for this application's data, made if need be, with a closing slash.
std::string userDataFolder(const char* application);

}  // namespace shabgard
