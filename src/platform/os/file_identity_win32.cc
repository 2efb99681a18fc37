/*
 * The Windows FactsOf opens the path for its attributes only and reads BY_HANDLE_FILE_INFORMATION.
 * It joins the high and low 32-bit halves of the file index and of the size into 64-bit numbers.
 */
#include "platform/os/file_identity.h"
#include "platform/os/win32_support.h"

namespace os {

std::optional<TFileFacts> FactsOf(const TPathArg& path, Links links, std::error_code& ec) {
  ec.clear();
  // Backup semantics are needed to open a folder at all. FILE_FLAG_OPEN_REPARSE_POINT opens a link
  // itself rather than its target.
  const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (links == Links::kNoFollow ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
  const win32::THandle file = win32::OpenPath(path.Path().native(), FILE_READ_ATTRIBUTES, OPEN_EXISTING, flags);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!file.IsValid() || !::GetFileInformationByHandle(file.Get(), &info)) {
    ec = win32::LastError();
    return std::nullopt;
  }
  TFileFacts facts;
  // The kind comes from a separate KindOf query on the path, not from this handle.
  facts.kind = KindOf(path, links);
  facts.identity = {info.dwVolumeSerialNumber,
                    static_cast<std::uint64_t>(info.nFileIndexHigh) << 32 | info.nFileIndexLow};
  facts.size = static_cast<std::uint64_t>(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
  facts.link_count = info.nNumberOfLinks;
  return facts;
}

}  // namespace os
