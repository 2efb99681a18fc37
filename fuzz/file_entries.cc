/*
 * Two fuzz entries that write their input to a file in a fresh sandbox and run the real readers on
 * it. UndoFile reads the input as undo lines and places both names of each line inside the
 * sandbox. It then restores among seeded files and fails if the store still holds backups
 * afterwards. SettingsFile loads replace options from the input as an INI file and saves them
 * back. It fails if a Wrapsmith value changes or the options read back differently.
 */
#include <string>

#include "fuzz/fuzz_entries.h"
#include "fuzz/sandbox.h"
#include "platform/rtl/ansi_code_page.h"
#include "platform/rtl/file_io.h"
#include "platform/rtl/reg_ini_file.h"
#include "platform/rtl/text_lines.h"
#include "shiftwell/backup_store.h"
#include "shiftwell/replace_errors.h"
#include "shiftwell/replace_options.h"

namespace fuzz {
namespace {

// Whether a name of an undo line stays inside the sandbox when put below it.
bool StaysInside(std::string_view name) {
  // Empty and absolute names are dropped, as is any name whose normal form begins with "..". So
  // "a/../../x" becomes "../x" and is dropped, "a/../x" becomes "x" and is kept, and "..x" is
  // dropped as well.
  if (name.empty() || name.front() == '/') return false;
  return std::filesystem::path(std::string(name)).lexically_normal().string().rfind("..", 0) != 0;
}

// The undo lines with both names put below `box`; lines that would leave it are dropped.
std::string SandboxedUndoText(const std::vector<std::string>& lines, const std::filesystem::path& box) {
  std::string text;
  for (const std::string& line : lines) {
    // On a line without '=', eq is npos and npos + 1 wraps to 0, so both names become the whole
    // line.
    const std::size_t eq = line.find('=');
    const std::string_view file = std::string_view(line).substr(0, eq);
    const std::string_view backup = std::string_view(line).substr(eq + 1);
    if (!StaysInside(file) || !StaysInside(backup)) continue;
    text += (box / file).string() + "=" + (box / backup).string() + "\r\n";
  }
  return text;
}

}  // namespace

void UndoFile(std::string_view data) {
  const std::filesystem::path box = FreshSandbox();
  const std::filesystem::path undo = box / "RExpert.reu";
  rtl::WriteFileAtomic(undo, data);
  std::vector<std::string> lines;
  try {
    // Undo text that the reader refuses ends the run without a failure.
    lines = shiftwell::ReadUndoLines(undo.string());
  } catch (const shiftwell::EReplaceError&) {
    return;
  }
  // A restore among a few files that undo lines of the seeds name.
  for (const char* name : {"Unit1.pas", "Unit1.~pas", "Unit1.dfm", "Unit1.~dfm"}) {
    rtl::WriteFileAtomic(box / name, name);
  }
  // The undo file is overwritten with the sandboxed lines before the restore reads it.
  rtl::WriteFileAtomic(undo, SandboxedUndoText(lines, box));
  shiftwell::TBackupStore store;
  try {
    store.Restore(undo.string(), rtl::AnsiCodePage::Windows1252());
  } catch (const shiftwell::EReplaceError&) {
  } catch (const rtl::EFileError&) {
  }
  // This is checked whether or not the restore threw.
  if (store.Backups.Count() != 0) Fail("a restore leaves its undo list behind");
}

void SettingsFile(std::string_view data) {
  const std::filesystem::path box = FreshSandbox();
  const std::filesystem::path path = box / "settings.ini";
  rtl::WriteFileAtomic(path, data);
  const std::string section = "BDE Migration Wizard";
  rtl::TRegIniFile reg(path);
  shiftwell::TReplaceOptions options("BDE");
  options.LoadSettings(reg, section);
  // These values of another section are read before saving, with defaults 7 and false, and
  // compared after the file is opened again.
  const std::string other = reg.ReadString("Wrapsmith", "Server", "");
  const int number = reg.ReadInteger("Wrapsmith", "Home", 7);
  const bool flag = reg.ReadBool("Wrapsmith", "Direct", false);

  // Saving the options keeps every other value as it was read.
  options.SaveSettings(reg, section);
  const rtl::TRegIniFile again(path);
  if (again.ReadString("Wrapsmith", "Server", "") != other || again.ReadInteger("Wrapsmith", "Home", 7) != number ||
      again.ReadBool("Wrapsmith", "Direct", false) != flag) {
    Fail("saving the options changes a value of another section");
  }
  shiftwell::TReplaceOptions reread("BDE");
  reread.LoadSettings(again, section);
  if (reread.Directory != options.Directory || reread.Dest != options.Dest || reread.CodePage != options.CodePage ||
      reread.PairsFile != options.PairsFile || reread.MakeBackup != options.MakeBackup) {
    Fail("saved options read back differently");
  }
}

}  // namespace fuzz
