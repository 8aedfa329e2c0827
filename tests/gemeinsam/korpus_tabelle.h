// Reading the corpus of ordinary input (tests/korpus/): where its tables lie and how their fields split.
//
// Public routines: korpus_datei, korpus_teilen, korpus_tabelle.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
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

// The rows of tests/korpus/<teil>/faelle.tsv, each a map from the header line's column names to its fields; a
// blank line is no row. An empty list where the file is missing, which each test reports with the path.
inline std::vector<std::map<std::string, std::string>> korpus_tabelle(const std::string& teil) {
  std::vector<std::map<std::string, std::string>> zeilen;
  std::ifstream ein(korpus_datei(teil));
  std::string text;
  if (!std::getline(ein, text)) return zeilen;
  const std::vector<std::string> kopf = korpus_teilen(text, '\t');
  while (std::getline(ein, text)) {
    if (text.empty()) continue;
    const std::vector<std::string> felder = korpus_teilen(text, '\t');
    std::map<std::string, std::string> zeile;
    for (std::size_t i = 0; i < kopf.size() && i < felder.size(); ++i) zeile[kopf[i]] = felder[i];
    zeilen.push_back(std::move(zeile));
  }
  return zeilen;
}

}  // namespace zadov::test
