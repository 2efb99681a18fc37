#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace os {

// The folder for temporary files: $TEMP, else $TMPDIR, else /tmp.
std::filesystem::path TempRoot();

// Makes a new private folder (mode 0700) below the temporary root, named `stem` and the
// first free number from `number` on, in hexadecimal ($DS1, $DS2, ...). mkdir neither
// follows a link nor reuses what is there, so the folder made is the caller's alone.
// Returns its path, or the empty string when none can be made.
std::string MakePrivateTempFolder(std::string_view stem, unsigned number);

// A private folder made for one run below the temporary root, removed with its contents
// when the object goes.
class TPrivateTempFolder {
 public:
  // Raises std::runtime_error naming the root when it cannot be made.
  explicit TPrivateTempFolder(std::string_view stem);
  ~TPrivateTempFolder();
  TPrivateTempFolder(const TPrivateTempFolder&) = delete;
  TPrivateTempFolder& operator=(const TPrivateTempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace os
