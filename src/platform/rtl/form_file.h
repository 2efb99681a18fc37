#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/form_stream.h"

namespace rtl {

// The resource header of a binary form file: its resource name and its size field.
struct TRCData {
  std::string ResName;
  std::uint32_t DataSize = 0;
};

// A form file's text, and whether (with which header) it was binary.
struct TFormFile {
  std::string Text;
  bool IsBinary = false;
  TRCData Header;
  std::string Data;       // the binary form data as read
  BinaryFormNotes Notes;  // where each object's bytes lie in Data; its UTF-8 strings
};

// Reads a form file's bytes: a binary form file (FF 0A 00, its resource name, flags, a
// size and the binary form data) is converted to form text, its ANSI strings read
// through the code page; any other file is text. Raises EFormError when the header's
// size runs past the end or the data is broken.
TFormFile ReadFormFile(std::string_view bytes, const AnsiCodePage& code_page = AnsiCodePage::Windows1252());

// The bytes of a binary form file holding `text` converted to binary form data, under
// the resource name given, with a size field that matches.
std::string BinaryFormFile(std::string_view text, const std::string& res_name,
                           const AnsiCodePage& code_page = AnsiCodePage::Windows1252(),
                           const std::set<std::u16string>* utf8_strings = nullptr);
// The same for binary form data as it is.
std::string BinaryFormFileOfData(std::string_view data, const std::string& res_name);

// The resource name Delphi gives a form's data: the top object's class name in upper case.
std::string DefaultResourceName(std::string_view text);

}  // namespace rtl
