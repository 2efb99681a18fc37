#pragma once

#include <filesystem>
#include <string>

namespace os {

// The folder for temporary files: $TEMP, else $TMPDIR, else /tmp.
std::filesystem::path TempRoot();

// A private folder made for one run below the temporary root (mode 0700, a name no one
// can predict), removed with its contents when the object goes.
class TPrivateTempFolder {
 public:
  // Raises std::runtime_error naming the root and the cause when it cannot be made.
  explicit TPrivateTempFolder(const std::string& prefix);
  ~TPrivateTempFolder();
  TPrivateTempFolder(const TPrivateTempFolder&) = delete;
  TPrivateTempFolder& operator=(const TPrivateTempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace os
