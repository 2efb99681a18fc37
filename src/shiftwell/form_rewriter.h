#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/ansi_code_page.h"
#include "platform/rtl/string_list.h"
#include "shiftwell/form_parser.h"

namespace shiftwell {

class TClassTable;
class TLogWriter;
class TPropertyRules;

// A property that a rebuilt object did not carry over, for the run's report.
struct TDroppedProperty {
  std::string file;
  std::string object_path;  // DataModule1.qryOrders
  std::string old_class, new_class;
  std::string property;
  std::string value;  // as the form wrote it
};

// The report line of a dropped property, its value shortened to one line.
std::string DescribeDroppedProperty(const TDroppedProperty& dropped);
// "12 properties dropped", "1 property dropped".
std::string DroppedCountText(std::size_t count);

// Form files in a replace run: every object of a listed class is rebuilt as its target
// class; the rest of the file keeps its text, or in a binary form its original bytes.
// Before the forms of a project are rewritten, the alias scan finds their database
// components, so that datasets of every form can be linked to them.
class TFormRewriter {
 public:
  // `log` is not owned.
  TFormRewriter(TLogWriter& log, std::unique_ptr<TFormParser> parser);

  rtl::StringList Aliases;  // "database name=Form1.Database1" lines
  std::unique_ptr<TFormParser> FormParser;
  // Set for each run: the class pairs (not owned), the project's code page, and whether a
  // form that cannot be read is logged ("Skipped unreadable form: ...") and left as it is
  // instead of ending the run.
  const TClassTable* Table = nullptr;
  const rtl::AnsiCodePage* CodePage = &rtl::AnsiCodePage::Windows1252();
  bool SkipUnreadableForms = false;
  // The properties the rebuilt objects of the run dropped, each also logged.
  std::vector<TDroppedProperty> Dropped;

  // The alias scan of one form file: its database components by database name.
  void ScanDatabaseAliases(const std::string& file_name);
  // The component that a database name refers to, from the alias scan; empty if none.
  void LookupDatabaseRef(const std::string& prop_name, const std::string& value, std::string& ref) const;
  // Rebuilds the listed objects of the form file `file`, whose bytes are `bytes`, logs
  // the number of changes and each dropped property, and writes `out` (true) when any
  // object was rebuilt.
  bool RewriteForm(const std::string& file, const std::string& bytes, const std::string& out);

 private:
  void ReportDropped(const std::string& file, const std::string& object_path);

  TLogWriter& log_;
};

}  // namespace shiftwell
