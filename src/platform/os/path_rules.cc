/*
 * Splits and joins path text by Windows or POSIX rules without touching the file system. Each
 * query first resolves kNative to the host's style. The root length (drive, UNC share or leading
 * slash) bounds where the name part may start, so FolderPart and NamePart never cut into a root.
 */
#include "platform/os/path_rules.h"

namespace os {
namespace {

PathStyle Resolved(PathStyle style) {
  if (style != PathStyle::kNative) return style;
#ifdef _WIN32
  return PathStyle::kWindows;
#else
  return PathStyle::kPosix;
#endif
}

// Only an ASCII letter followed by a colon counts as a drive; 1:\x does not.
bool HasDrive(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// The end of the part of `path` that starts at `from` and runs to the next separator.
std::size_t PartEnd(std::string_view path, std::size_t from) {
  while (from < path.size() && !IsPathSeparator(path[from], PathStyle::kWindows)) ++from;
  return from;
}

std::size_t WindowsRootLength(std::string_view path) {
  const auto separator_at = [&](std::size_t i) {
    return i < path.size() && IsPathSeparator(path[i], PathStyle::kWindows);
  };
  // C:\x gives 3 and C:x gives 2.
  if (HasDrive(path)) return separator_at(2) ? 3 : 2;
  if (separator_at(0) && separator_at(1)) {  // \\server\share
    const std::size_t server_end = PartEnd(path, 2);
    // For \\srv\share\x, server_end is 5 and the share ends at 11, so the root is \\srv\share; a
    // bare \\srv gives 5.
    return server_end == path.size() ? server_end : PartEnd(path, server_end + 1);
  }
  return separator_at(0) ? 1 : 0;
}

// Where the name part starts: after the last separator, never inside the root.
std::size_t NameStart(std::string_view path, PathStyle style) {
  const std::size_t root = RootLength(path, style);
  std::size_t start = path.size();
  while (start > root && !IsPathSeparator(path[start - 1], style)) --start;
  return start;
}

}  // namespace

bool IsPathSeparator(char c, PathStyle style) {
  return c == '/' || (c == '\\' && Resolved(style) == PathStyle::kWindows);
}

char PreferredSeparator(PathStyle style) { return Resolved(style) == PathStyle::kWindows ? '\\' : '/'; }

std::size_t RootLength(std::string_view path, PathStyle style) {
  if (Resolved(style) == PathStyle::kWindows) return WindowsRootLength(path);
  return !path.empty() && path[0] == '/' ? 1 : 0;
}

bool IsAbsolutePath(std::string_view path, PathStyle style) {
  if (Resolved(style) == PathStyle::kPosix) return RootLength(path, style) > 0;
  const std::size_t root = RootLength(path, style);
  return root > 2 || (root == 2 && !HasDrive(path));
}

std::string CombinePath(std::string_view folder, std::string_view name, PathStyle style) {
  std::string result(folder);
  if (!result.empty() && !IsPathSeparator(result.back(), style)) result += PreferredSeparator(style);
  // With a/ and /b the result is a/b; a name that is one separator alone is kept.
  if (name.size() > 1 && IsPathSeparator(name.front(), style)) name.remove_prefix(1);
  result += name;
  return result;
}

std::string FolderPart(std::string_view path, PathStyle style) {
  const std::size_t start = NameStart(path, style);
  std::string_view folder = path.substr(0, start);
  // The separator before the name is trimmed unless it belongs to the root: /x/y gives /x, and /y
  // gives /.
  if (folder.size() > RootLength(path, style) && IsPathSeparator(folder.back(), style)) folder.remove_suffix(1);
  return std::string(folder);
}

std::string NamePart(std::string_view path, PathStyle style) {
  return std::string(path.substr(NameStart(path, style)));
}

std::string ExtensionPart(std::string_view path, PathStyle style) {
  const std::string name = NamePart(path, style);
  const std::size_t dot = name.rfind('.');
  // The last dot decides: a.tar.gz gives .gz, and .profile gives .profile.
  return dot == std::string::npos ? "" : name.substr(dot);
}

}  // namespace os
