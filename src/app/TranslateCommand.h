#pragma once

#include <iosfwd>
#include <string>

namespace zark::app {

struct TranslateOptions {
  std::string from;
  std::string to;
  std::string contentDir;  // empty: the default content folder
  std::string out;         // empty: the content's Languages/<to>.txt
};

// `zarkbox translate`: writes a new language file by machine translation of
// another, an entry at a time. The endpoint and keys come from the settings
// (ZARKBOX_SETTINGS or the content's settings.json, and the environment).
// On a terminal `err` shows a progress line. Returns 0, or 1 after one
// message naming what stopped the run (the target file then unchanged).
int RunTranslate(const TranslateOptions& options, std::ostream& out, std::ostream& err, bool terminal);

}  // namespace zark::app
