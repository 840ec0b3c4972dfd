#pragma once

#include <set>
#include <string>

namespace httplib {
class Server;
}

namespace shabgard::server {

/// Serves the game's browser build, when the setting SHABGARD_PAGE names the folder that holds it, beside the
/// endpoints: the page at "/" and its files, compressed for a browser that takes it (the scripts, program and
/// data from the ".gz" beside each, the page by the server library), with a tag to revalidate by, and with
/// the headers that let the page run threads.
/// Adds what it answers to `served`, in the server's "METHOD /path" form.
void addPage(httplib::Server& https, std::set<std::string>& served);

}  // namespace shabgard::server
