/*
 * The POSIX FactsOf makes one stat or lstat call. That call supplies the kind, the device and
 * inode pair as the identity, the size and the link count.
 */
#include <sys/stat.h>

#include <cerrno>

#include "platform/os/file_identity.h"

namespace os {

std::optional<TFileFacts> FactsOf(const TPathArg& path, Links links, std::error_code& ec) {
  ec.clear();
  struct stat st {};
  // With kNoFollow, lstat reports a link itself, so the kind can be kLink. stat follows links and
  // never yields it.
  const int rc = links == Links::kFollow ? ::stat(path.Path().c_str(), &st) : ::lstat(path.Path().c_str(), &st);
  if (rc != 0) {
    ec = {errno, std::system_category()};
    return std::nullopt;
  }
  TFileFacts facts;
  facts.kind = S_ISDIR(st.st_mode)   ? FileKind::kFolder
               : S_ISREG(st.st_mode) ? FileKind::kFile
               : S_ISLNK(st.st_mode) ? FileKind::kLink
                                     : FileKind::kOther;
  // Device and inode together are unique only while the file exists, since an inode number can be
  // reused after deletion.
  facts.identity = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  facts.size = static_cast<std::uint64_t>(st.st_size);
  facts.link_count = static_cast<std::uint64_t>(st.st_nlink);
  return facts;
}

}  // namespace os
