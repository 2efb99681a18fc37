#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/os/utf8_path.h"

namespace os {

// An open file, closed when the object goes. Every operation reports a failure through
// `ec`; the caller names the file in its message.
class TFile {
 public:
  TFile();  // no file open
  ~TFile();
  TFile(TFile&& other) noexcept;
  TFile& operator=(TFile&& other) noexcept;

  // Opens an existing file for reading; `ec` is std::errc::no_such_file_or_directory
  // (or not_a_directory) when there is none.
  static TFile OpenForReading(const TPathArg& path, std::error_code& ec);
  // Creates `path`, which must not exist, for writing; `ec` is std::errc::file_exists
  // when it does.
  static TFile CreateNew(const TPathArg& path, std::error_code& ec);
  // Creates `path` for writing, emptying the file that is there.
  static TFile CreateOrTruncate(const TPathArg& path, std::error_code& ec);
  // Creates a new file for writing named `stem` and a UniqueSuffix, trying the next
  // suffix while a name is taken; `created` receives its name.
  static TFile CreateUnique(const std::string& stem, std::string& created, std::error_code& ec);

  bool IsOpen() const;
  // The rest of the file's bytes, however far it grew while being read;
  // std::errc::is_a_directory for a folder (where the system opens one for reading).
  // Reading or writing a file that is not open gives std::errc::bad_file_descriptor.
  std::string ReadAll(std::error_code& ec);
  // At most `count` bytes from where reading stands; fewer only at the end of the file.
  std::string ReadUpTo(std::size_t count, std::error_code& ec);
  // Writes all of `bytes`; false with `ec` set when it cannot.
  bool WriteAll(std::string_view bytes, std::error_code& ec);
  // Closes the file; false with `ec` set when what was written could not be kept.
  bool Close(std::error_code& ec);

 private:
  struct Handle;
  explicit TFile(std::unique_ptr<Handle> handle);
  // The system's side of the portable calls above, on an open file: the file's size as it
  // stands (is_a_directory for a folder), one read of at most `size` bytes (0 at the end),
  // one write of at most `size` bytes.
  std::size_t CurrentSize(std::error_code& ec);
  std::size_t ReadSome(char* buffer, std::size_t size, std::error_code& ec);
  std::size_t WriteSome(const char* bytes, std::size_t size, std::error_code& ec);

  std::unique_ptr<Handle> handle_;
};

}  // namespace os
