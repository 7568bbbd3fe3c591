#pragma once

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

inline constexpr const char* kShippedTable = SOURCE_DIR "/resources/gr70540.txt";

// The files of one week in both layouts, worked out apart from the program.
inline const std::filesystem::path kExpected = SOURCE_DIR "/tests/expected";

// Runs a test in an empty working directory of its own.
class InEmptyFolder : public testing::Test {
 protected:
  InEmptyFolder() { std::filesystem::current_path(folder_.path().toStdString()); }
  ~InEmptyFolder() override { std::filesystem::current_path(earlier_); }

 private:
  std::filesystem::path earlier_ = std::filesystem::current_path();
  QTemporaryDir folder_;
};

// These go round the program's own file layer, so that it cannot vouch for itself.
std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
std::vector<std::string> ReadLines(const std::filesystem::path& path);  // those that end in CR LF

// Everything in and below the working directory.
using Names = std::set<std::string>;
Names FolderContent();

std::string Repeated(const std::string& piece, int count);
