#pragma once
// A start folder of a test's own, under the system's temporary folder and
// named with the process id; the test runs inside it and the folder it came
// from is current again afterwards.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zorval::test {

class TempStartFolder {
 public:
  TempStartFolder() {
    static int count = 0;
    previous_ = std::filesystem::current_path();
    path_ = std::filesystem::temp_directory_path() /
            ("zorval_shell_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
  }
  ~TempStartFolder() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempStartFolder(const TempStartFolder&) = delete;
  TempStartFolder& operator=(const TempStartFolder&) = delete;

  std::string path() const { return path_.string(); }
  std::string sub(const std::string& name) const { return (path_ / name).string(); }
  std::string makeDir(const std::string& name) const {
    std::filesystem::create_directories(path_ / name);
    return sub(name);
  }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path previous_, path_;
};

inline std::string padded(const std::string& text, std::size_t n) {
  std::string s = text.substr(0, n);
  s.resize(n, ' ');
  return s;
}

}  // namespace zorval::test
