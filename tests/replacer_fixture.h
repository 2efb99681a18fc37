#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ota/simulated_ide.h"
#include "shiftwell/replace_options.h"
#include "shiftwell/replacer.h"
#include "shiftwell/tarn_replacer.h"
#include "test_support.h"

namespace testing_support {

// A copy of the sample BDE project in a folder of its own, a private TEMP, and a
// replacer of the shipped configuration with its own options.
class ReplacerFixture {
 public:
  ReplacerFixture() {
    testing_support::CopyTree(std::filesystem::path(VELMORA_SOURCE_DIR) / "samples/bde_project", app.path());
    shiftwell::AddTarnClassPairs(replacer);
    options.BackupDir = PathText(app / "RBackup");
  }

  void FolderMode(bool subdirs = true) {
    options.Dest = 1;
    options.Directory = PathText(app.path());
    options.IncludeSubDirs = subdirs;
  }

  void ProjectMode(const std::string& dpr, std::vector<std::string> units) {
    options.Dest = 0;
    ide.OpenProject(PathText(app / dpr), true);
    options.UnitList = std::move(units);
  }

  // Every file below the application folder but the backups and the log, with its bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(app.path())) {
      const std::string rel = GenericPathText(std::filesystem::relative(entry.path(), app.path()));
      if (!entry.is_regular_file() || rel.rfind("RBackup", 0) == 0 || rel == "Wiz_Log.txt") continue;
      files[rel] = ReadTextFile(entry.path());
    }
    return files;
  }

  TempDir app;
  TempDir temp;
  const ScopedTempRoot temp_root{temp.path()};
  ota::TSimulatedIDE ide;
  shiftwell::TReplaceOptions options{"BDE"};
  shiftwell::TComponentReplacer replacer{&options, shiftwell::kTarnUsesAddition, shiftwell::kTarnUsesUnit};
};

}  // namespace testing_support
