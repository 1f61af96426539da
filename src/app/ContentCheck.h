#pragma once

#include <string>
#include <vector>

namespace zark::app {

// Every problem of the content folder: the catalogue's rules and the scene's
// bindings, each naming its file and entry.
std::vector<std::string> CheckContent(const std::string& contentFolder);

}  // namespace zark::app
