#include "common/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <csignal>

namespace {

constexpr TextView kFieldEnds = U",\r\n";

// A real file is about a kilobyte. The limit keeps a huge stray one from stalling the window.
constexpr qint64 kReadLimit = 262'144;

// Windows-1252 is Unicode's first 256 characters, except for these 32 bytes. Five of them are
// unassigned, and stand here as question marks.
constexpr unsigned char kFirstSpecialByte = 0x80;
constexpr unsigned char kLastSpecialByte = 0x9F;
constexpr TextView kSpecialCharacters = U"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";

bool IsSpecialByte(char32_t code) { return code >= kFirstSpecialByte && code <= kLastSpecialByte; }

char32_t Decode(unsigned char byte) {
  return IsSpecialByte(byte) ? kSpecialCharacters[byte - kFirstSpecialByte] : byte;
}

char Encode(char32_t character) {
  if (character <= 0xFF && !IsSpecialByte(character)) return static_cast<char>(character);
  const std::size_t index = kSpecialCharacters.find(character);
  return index == TextView::npos ? '?' : static_cast<char>(kFirstSpecialByte + index);
}

// A name can hold a typed week key, which must not lead out of the working directory.
bool IsSafeName(TextView name) {
  return std::ranges::none_of(name, [](char32_t c) { return c == U'/' || c == U'\\' || c == 0; });
}

}  // namespace

std::optional<InputFile> InputFile::Open(const Text& name) {
  if (!IsSafeName(name)) return std::nullopt;
  QFile file(QString::fromStdU32String(name));
  // Regular files only: opening a pipe would wait for ever.
  if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;

  Text content;
  for (const char byte : file.read(kReadLimit)) content += Decode(byte);
  // Half a field must not pass for a whole one.
  if (!file.atEnd()) content.erase(content.find_last_of(kFieldEnds) + 1);
  return InputFile(std::move(content));
}

std::optional<Text> InputFile::ReadField() {
  const std::size_t start = content_.find_first_not_of(U' ', position_);
  if (start == Text::npos) return std::nullopt;

  const bool quoted = content_[start] == U'"';
  const std::size_t closing_quote = quoted ? content_.find(U'"', start + 1) : start;
  if (closing_quote == Text::npos) return std::nullopt;

  const std::size_t end =
      std::min(content_.find_first_of(kFieldEnds, closing_quote), content_.size());
  position_ = end + (content_.compare(end, 2, U"\r\n") == 0 ? 2 : 1);

  if (quoted) return content_.substr(start + 1, closing_quote - start - 1);
  Text field = content_.substr(start, end - start);
  while (field.ends_with(U' ')) field.pop_back();
  return field;
}

void OutputFile::WriteItem(TextView text) {
  for (const char32_t character : text) bytes_ += Encode(character);
}

void OutputFile::WriteItem(int number) { WriteItem(SignedNumberText(number) + U" "); }

bool OutputFile::SaveAs(const Text& name) const {
  if (!IsSafeName(name)) return false;
  // A limit on file sizes should fail the write, not end the program.
  std::signal(SIGXFSZ, SIG_IGN);

  QSaveFile file(QString::fromStdU32String(name));
  const qint64 size = std::ssize(bytes_);
  // Without the flush, commit misses a failed write and puts the cut file in the good one's place.
  return file.open(QIODevice::WriteOnly) && file.write(bytes_.data(), size) == size &&
         file.flush() && file.commit();
}
