#include "shiftwell/file_utils.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/os/temp_folder.h"
#include "platform/rtl/file_io.h"

namespace shiftwell {
namespace {

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// Calls `visit(name, is_folder)` for each entry but "." and ".."; a link is never a
// folder here. Stops early when `visit` returns false.
template <class Visit>
void ForEachEntry(const std::string& folder, Visit visit) {
  std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool is_folder = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN) {  // the file system does not say; ask for the entry itself
      struct stat st {};
      is_folder = ::lstat(CombinePath(folder, name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    if (!visit(name, is_folder)) return;
  }
}

bool MakeFolder(const std::string& path) { return ::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST; }

}  // namespace

std::string CombinePath(std::string_view folder, std::string_view name) {
  std::string result(folder);
  if (!result.empty() && result.back() != '/') result += '/';
  if (!name.empty()) {
    if (name.size() > 1 && name.front() == '/') name.remove_prefix(1);
    result += name;
  }
  return result;
}

bool ForceFolders(std::string_view path) {
  if (path.empty()) return false;
  const std::string text(path);
  // Mostly the folder or its parent exists already: one call then.
  if (::mkdir(text.c_str(), 0777) == 0 || errno == EEXIST) return true;
  for (std::size_t p = 0; p < text.size(); ++p) {
    if (text[p] != '/') continue;
    if (p == 0) continue;  // the root of an absolute path
    if (!MakeFolder(text.substr(0, p))) return false;
    if (p + 1 == text.size()) return true;
  }
  return MakeFolder(text);
}

std::string ExtractFileDir(std::string_view path) {
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return "";
  return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

std::string ExtractFileName(std::string_view path) {
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string ExtractFileExt(std::string_view path) {
  const auto slash = path.rfind('/');
  const auto dot = path.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return "";
  return std::string(path.substr(dot));
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
  const std::string old = ExtractFileExt(path);
  return std::string(path.substr(0, path.size() - old.size())) + std::string(ext);
}

std::string GetBackupFileName(std::string_view file_name) {
  const std::string ext = ExtractFileExt(file_name);
  const std::string stem(file_name.substr(0, file_name.size() - ext.size()));
  if (ext.size() < 2) return stem + ".~";
  return stem + ".~" + ext.substr(1);
}

std::string CreateTempFolder(std::string_view prefix, unsigned number) {
  return os::MakePrivateTempFolder(prefix.substr(0, 3), number);
}

void ClearFolder(std::string_view folder) {
  const std::string base(folder);
  ForEachEntry(base, [&](const std::string& name, bool is_folder) {
    const std::string path = CombinePath(base, name);
    if (is_folder) {
      ClearFolder(path);
      ::rmdir(path.c_str());
    } else {
      ::unlink(path.c_str());
    }
    return true;
  });
}

bool DeleteFolder(std::string_view folder) {
  ClearFolder(folder);
  return ::rmdir(std::string(folder).c_str()) == 0;
}

bool RemoveTempFolder(std::string_view folder) { return DeleteFolder(folder); }

namespace {

void CopyFolderContents(const std::string& source, const std::string& target) {
  ForEachEntry(source, [&](const std::string& name, bool is_folder) {
    const std::string from = CombinePath(source, name);
    const std::string to = CombinePath(target, name);
    if (is_folder) {
      struct stat st {};
      const bool exists = ::stat(to.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
      if (!exists && ::mkdir(to.c_str(), 0777) != 0) return false;
      CopyFolderContents(from, to);
      return true;
    }
    try {
      rtl::CopyFileAtomic(from, to);
      return true;
    } catch (const rtl::EFileError&) {
      return false;
    }
  });
}

}  // namespace

bool CopyFolder(std::string_view source, std::string_view target) {
  CopyFolderContents(std::string(source), std::string(target));
  return true;
}

}  // namespace shiftwell
