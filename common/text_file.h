#pragma once

#include <optional>
#include <string>
#include <utility>

#include "common/text.h"

// The program's only way to its files. They lie in the working directory and hold Windows-1252
// text with CR LF. A name with "/", "\" or NUL in it can be neither read nor written.

// A file taken field by field. The file itself is closed again before Open returns.
class InputFile {
 public:
  [[nodiscard]] static std::optional<InputFile> Open(const Text& name);

  // A comma or a line end ends a field. Blanks around it are dropped, and so are double quotes,
  // within which nothing ends it. Gives nothing when the file has no further field.
  [[nodiscard]] std::optional<Text> ReadField();

 private:
  explicit InputFile(Text content) : content_(std::move(content)) {}

  Text content_;
  std::size_t position_ = 0;
};

// The lines of a file to be. Nothing reaches the disk until SaveAs.
class OutputFile {
 public:
  // A text is written as it is, a number with a blank or minus sign before it and a blank after.
  template <typename... Items>
  void WriteLine(const Items&... items) {
    (WriteItem(items), ...);
    WriteItem(U"\r\n");
  }

  // Replaces the file whole, or fails and leaves everything as it was.
  [[nodiscard]] bool SaveAs(const Text& name) const;

 private:
  void WriteItem(TextView text);
  void WriteItem(int number);

  std::string bytes_;
};
