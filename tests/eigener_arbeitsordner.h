// Every test process works in a folder of its own: ctest runs tests in parallel, and many of them write
// and delete the program's files (ZADOV.CON, ZADOV_XX.DAT, data sets) under their fixed names.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zadov::test {

class eigener_arbeitsordner {
 public:
  eigener_arbeitsordner() {
    std::string muster = (std::filesystem::temp_directory_path() / "zadov_test_XXXXXX").string();
    if (mkdtemp(muster.data()) == nullptr) return;  // stays in the given folder
    vorher_ = std::filesystem::current_path();
    ordner_ = muster;
    std::filesystem::current_path(ordner_);
  }
  ~eigener_arbeitsordner() {
    if (ordner_.empty()) return;
    std::error_code fehler;
    std::filesystem::current_path(vorher_, fehler);
    std::filesystem::remove_all(ordner_, fehler);
  }
  eigener_arbeitsordner(const eigener_arbeitsordner&) = delete;
  eigener_arbeitsordner& operator=(const eigener_arbeitsordner&) = delete;

 private:
  std::filesystem::path vorher_;
  std::filesystem::path ordner_;
};

}  // namespace zadov::test
