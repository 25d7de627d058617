// File names as long as a folder takes (255 bytes on the usual file
// systems), for the saves of files whose names leave no room for a
// temporary or backup name made by adding to them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace vk::test {

// What a save says after replacing a save stopped half-way whose backup it
// kept, with the backup's path.
inline std::string KeptBackupNote(const std::filesystem::path& backup) {
  return "保存先のファイルは、前の保存が途中で中断されたものでした。"
         "バックアップには中断される前のデータが残っているので、置き換えずにそのまま残しました。\n" +
         backup.string();
}

// What a save says after leaving alone the backup it shares with
// `stopped` (a file of the same name with another extension whose save
// was stopped half-way), making none of its own.
inline std::string SiblingStoppedNote(const std::filesystem::path& stopped,
                                      const std::filesystem::path& backup) {
  return "バックアップ（ＢＡＫファイル）を共用する次のファイルは、前の保存が途中で中断されたものです。\n" +
         stopped.string() +
         "\nバックアップにはそのファイルの中断される前のデータが残っているので、"
         "置き換えずにそのまま残しました。今回の保存ではバックアップを作っていません。\n" +
         backup.string();
}

// The mark of a cut name: "~" and the sixteen hex digits of the 64-bit
// FNV-1a hash of the whole name (offset 14695981039346656037, prime
// 1099511628211, each byte xor-ed in before the multiplication).
inline std::string CutMark(std::string_view name) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  char mark[18];
  std::snprintf(mark, sizeof mark, "~%016llx", static_cast<unsigned long long>(h));
  return mark;
}

// `name` + `suffix` where that fits in 255 bytes; else as much of `name`
// as leaves room for the mark (CutMark) and `suffix`, backed up to the
// start of a UTF-8 character, then the mark, then `suffix`.
inline std::string NameCutToFit(std::string_view name, std::string_view suffix) {
  if (name.size() + suffix.size() <= 255) return std::string(name) + std::string(suffix);
  std::size_t keep = 255 - suffix.size() - 17;
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  return std::string(name.substr(0, keep)) + CutMark(name) + std::string(suffix);
}

// A file name of exactly `bytes` bytes ending in `extension`: as many
// 家 (three bytes each in UTF-8) as fit when `japanese`, else 'h's, made
// up to the length with 'a's.
inline std::string NameOfBytes(std::size_t bytes, bool japanese, std::string_view extension) {
  std::string name;
  const std::size_t body = bytes - extension.size();
  if (japanese)
    while (name.size() + 3 <= body) name += "家";
  while (name.size() < body) name += japanese ? 'a' : 'h';
  name += extension;
  return name;
}

// Whether `s` is whole UTF-8: no character cut.
inline bool IsWholeUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

}  // namespace vk::test
