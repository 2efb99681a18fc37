#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace os {

// How paths are spelled: POSIX ("/home/x/a.pas") or Windows ("C:\data\a.pas",
// "\\server\share\a.pas", where "/" separates too). kNative is the running system's.
// The rules are plain text rules, so both styles work on every host.
enum class PathStyle { kNative, kPosix, kWindows };

// Whether `c` separates the parts of a path.
bool IsPathSeparator(char c, PathStyle style = PathStyle::kNative);

// The separator a path is written with.
char PreferredSeparator(PathStyle style = PathStyle::kNative);

// The length of the path's root: "/" on POSIX; "C:\", "C:", "\" or "\\server\share" on
// Windows; 0 for a relative path.
std::size_t RootLength(std::string_view path, PathStyle style = PathStyle::kNative);

// Whether the path names the same file from every current folder: "/x" on POSIX, "C:\x"
// or "\\server\share\x" on Windows (not "\x" or "C:x", which depend on the current drive
// or its folder).
bool IsAbsolutePath(std::string_view path, PathStyle style = PathStyle::kNative);

// `folder`, exactly one separator, `name`; a single leading separator of `name` is
// dropped. An empty folder gives `name` alone.
std::string CombinePath(std::string_view folder, std::string_view name, PathStyle style = PathStyle::kNative);

// The folder part of a path, without its trailing separator unless that is part of the
// root ("/", "C:\"); "" for a bare name.
std::string FolderPart(std::string_view path, PathStyle style = PathStyle::kNative);

// The name part of a path: what follows the last separator (and a drive's colon).
std::string NamePart(std::string_view path, PathStyle style = PathStyle::kNative);

// The extension of the name part, dot included; "" when it has no dot.
std::string ExtensionPart(std::string_view path, PathStyle style = PathStyle::kNative);

}  // namespace os
