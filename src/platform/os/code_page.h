#pragma once

#include <string>
#include <string_view>

namespace os {

// The ANSI code page in which the system's programs write text: GetACP on Windows; on
// other systems, where a project's text comes from a Windows machine, Windows-1252.
int SystemAnsiCodePage();

// Decodes the code page's bytes into UTF-16 (appended to `out`), from the start of
// `bytes` up to the first byte that begins no character or a character cut short at the
// end; advances `bytes` past what was decoded. Returns true when every byte was decoded.
// Raises std::runtime_error when the system cannot convert from the code page.
bool DecodeCodePage(int code_page, std::string_view& bytes, std::u16string& out);

// Encodes UTF-16 into the code page's bytes (appended to `out`). Returns false when a
// character has no bytes in the code page; a best-fit substitute is never taken.
bool EncodeCodePage(int code_page, std::u16string_view chars, std::string& out);

}  // namespace os
