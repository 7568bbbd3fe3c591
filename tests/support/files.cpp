/*
 * Reads and writes test files byte for byte and lists what a test leaves in its folder. Relative
 * paths depend on the working directory.
 */
#include "tests/support/files.h"

#include <fstream>
#include <sstream>

std::string ReadBytes(const std::filesystem::path& path) {
  const std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file.is_open()) << path;
  std::ostringstream bytes;
  // A file that did not open has already failed the test and gives an empty string here.
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  const std::string bytes = ReadBytes(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Text after the last CR LF is dropped, while a blank line gives an empty string.
  for (auto end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", start)) {
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

Names FolderContent() {
  Names names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
    // Turns "./out.txt" into "out.txt".
    names.insert(entry.path().lexically_normal().string());
  }
  return names;
}

std::string Repeated(const std::string& piece, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += piece;
  return all;
}
