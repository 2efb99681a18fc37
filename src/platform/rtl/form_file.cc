/*
 * Reads and writes form files either as binary form files (a resource header followed by binary
 * form data) or as plain form text. ReadFormFile yields text in both cases; for binary input it
 * converts through ObjectBinaryToText and keeps the raw data and its notes alongside.
 * BinaryFormFile and BinaryFormFileOfData put the header in front of the data, and
 * DefaultResourceName derives the name that such a header carries.
 */
#include "platform/rtl/form_file.h"

#include "platform/rtl/ascii.h"
#include "platform/rtl/form_stream.h"

namespace rtl {

TFormFile ReadFormFile(std::string_view bytes, const AnsiCodePage& code_page) {
  TFormFile form;
  // Anything that does not start with the header bytes FF 0A 00 is either bare binary data or
  // text.
  if (bytes.substr(0, 3) != std::string_view("\xFF\x0A\x00", 3)) {
    if (IsBinaryForm(bytes)) {  // binary form data without a resource header
      form.IsBinary = true;
      form.Data = std::string(bytes);
      form.Text = ObjectBinaryToText(form.Data, code_page, &form.Notes);
      return form;
    }
    form.Text = std::string(bytes);
    return form;
  }
  form.IsBinary = true;
  const std::size_t name_end = bytes.find('\0', 3);
  // After the name's zero the header needs two flag bytes and a four-byte size. With the name
  // "TFORM1", the zero is at 9, the flags at 10 and 11, the size at 12 to 15 and the data from 16,
  // which makes name_end + 7 bytes.
  if (name_end == std::string_view::npos || name_end + 7 > bytes.size()) {
    throw EFormError("the resource header of the binary form is cut short");
  }
  form.Header.ResName = std::string(bytes.substr(3, name_end - 3));
  const std::size_t size_at = name_end + 3;
  for (int i = 0; i < 4; ++i) {
    form.Header.DataSize |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[size_at + i])) << (8 * i);
  }
  const std::string_view data = bytes.substr(size_at + 4);
  if (form.Header.DataSize > data.size()) {
    throw EFormError("the size field says " + std::to_string(form.Header.DataSize) + " bytes of form data, but only " +
                     std::to_string(data.size()) + " follow");
  }
  // Bytes past the size given in the header are left out of Data.
  form.Data = std::string(data.substr(0, form.Header.DataSize));
  form.Text = ObjectBinaryToText(form.Data, code_page, &form.Notes);
  return form;
}

std::string BinaryFormFile(std::string_view text, const std::string& res_name, const AnsiCodePage& code_page,
                           const std::set<std::u16string>* utf8_strings) {
  return BinaryFormFileOfData(ObjectTextToBinary(text, code_page, utf8_strings), res_name);
}

std::string BinaryFormFileOfData(std::string_view data, const std::string& res_name) {
  std::string file("\xFF\x0A\x00", 3);
  file += res_name;
  file += '\0';
  // These are the two flag bytes, which ReadFormFile skips.
  file += "\x30\x10";
  for (int i = 0; i < 4; ++i) file += static_cast<char>((data.size() >> (8 * i)) & 0xFF);
  file += data;
  return file;
}

std::string DefaultResourceName(std::string_view text) {
  // "object Name: TClass" or "object TClass": the word after the colon, or the second word.
  const std::size_t line_end = text.find_first_of("\r\n");
  const std::string_view header = text.substr(0, line_end);
  const std::size_t colon = header.find(':');
  // Without a colon, the word after the first blank is taken. With no blank at all, find gives
  // npos, and npos plus one is 0, so the whole line is taken.
  std::string_view rest =
      colon != std::string_view::npos ? header.substr(colon + 1) : header.substr(header.find(' ') + 1);
  const std::size_t start = rest.find_first_not_of(' ');
  rest = start == std::string_view::npos ? std::string_view() : rest.substr(start);
  // "object Form1: TForm1 [2]" gives "TFORM1", because the word stops at a blank or "[".
  return UpperCase(rest.substr(0, rest.find_first_of(" [")));
}

}  // namespace rtl
