// Reading the corpus of ordinary input (tests/korpus/): where its tables lie and how their fields split.
//
// Public routines: korpus_datei, korpus_teilen.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace zadov::test {

// tests/korpus/<teil>/<name>: found from this header's own place, so a test finds it from any build folder.
inline std::filesystem::path korpus_datei(const std::string& teil, const std::string& name = "faelle.tsv") {
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "korpus" / teil / name;
}

// A field split at each separator; a separator at the end leaves an empty last part, so a table row keeps its
// count of columns when its last column is empty.
inline std::vector<std::string> korpus_teilen(const std::string& text, char trenner) {
  std::vector<std::string> teile;
  std::string teil;
  std::istringstream ein(text);
  while (std::getline(ein, teil, trenner)) teile.push_back(teil);
  if (!text.empty() && text.back() == trenner) teile.emplace_back();
  return teile;
}

}  // namespace zadov::test
