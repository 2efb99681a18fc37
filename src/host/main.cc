// velmora-ide: the stand-in IDE that loads the add-ins and shows what they do to it.
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "host/addin_loader.h"
#include "host/host_options.h"
#include "host/main_window.h"
#include "platform/ota/simulated_ide.h"
#include "platform/tarnkit/tarnkit_menu.h"
#include "version/version.h"

namespace {

// The add-ins of the folder given, or of the default folders.
std::vector<std::string> FolderAddins(const host::THostOptions& options, host::TMainWindow& window) {
  const std::vector<std::string> folders =
      options.AddinFolder.empty() ? host::DefaultAddinFolders(QCoreApplication::applicationDirPath().toStdString())
                                  : std::vector<std::string>{options.AddinFolder};
  std::vector<std::string> files;
  for (const std::string& folder : folders) {
    const std::vector<std::string> found = host::AddinFilesIn(folder);
    files.insert(files.end(), found.begin(), found.end());
  }
  if (files.empty()) window.AddMessage("No add-ins in " + folders.front());
  return files;
}

void LoadAddins(const host::THostOptions& options, host::TAddinLoader& loader, host::TMainWindow& window) {
  std::vector<std::string> files;
  if (options.LoadAddinFolder) files = FolderAddins(options, window);
  files.insert(files.end(), options.Addins.begin(), options.Addins.end());
  for (const std::string& file : files) {
    std::string error;
    if (loader.Load(file, &error)) {
      window.AddMessage("Loaded add-in " + file);
      // A picture taken by a script says what it shows.
      if (!options.Screenshot.empty()) std::cout << "velmora-ide: loaded add-in " << file << "\n";
    } else {
      window.AddMessage(error);
      std::cerr << "velmora-ide: " << error << "\n";
    }
  }
}

// The window with the maker's menu open, its popup painted where it shows on the screen.
bool SaveScreenshot(host::TMainWindow& window, const QString& file) {
  QPixmap picture = window.grab();
  if (QMenu* menu = window.TopLevelMenu(tarnkit::Menu().MenuName); menu && menu->isVisible()) {
    QPainter painter(&picture);
    painter.drawPixmap(menu->mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0)), menu->grab());
  }
  return picture.save(file, "PNG");
}

void OpenMenuThenSave(host::TMainWindow& window, const QString& file) {
  QTimer::singleShot(300, &window, [&window, file] {
    if (QMenu* menu = window.TopLevelMenu(tarnkit::Menu().MenuName)) {
      window.menuBar()->setActiveAction(menu->menuAction());
    }
    QTimer::singleShot(300, &window, [&window, file] {
      const bool saved = SaveScreenshot(window, file);
      if (!saved) std::cerr << "velmora-ide: " << file.toStdString() << ": cannot write the picture\n";
      QCoreApplication::exit(saved ? 0 : 1);
    });
  });
}

}  // namespace

int main(int argc, char** argv) {
  // The command line is read before the application object, which needs a display, so
  // that --help and mistakes are answered without one.
  host::THostOptions options;
  try {
    options = host::ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "velmora-ide: " << e.what() << "\n";
    return 2;
  }
  if (options.Help) {
    std::cout << host::HostUsage("velmora-ide");
    return 0;
  }
  if (options.Version) {
    std::cout << "velmora-ide " << velmora::VersionText() << "\n";
    return 0;
  }
  int qt_argc = 1;  // the options are ours; Qt reads its settings from the environment
  QApplication app(qt_argc, argv);

  ota::TSimulatedIDE ide;
  host::TAddinLoader loader(ide);
  host::TMainWindow window(ide);
  // A picture is taken without anyone to close a message box: messages go to the view.
  if (!options.Screenshot.empty()) ide.SetApplication(nullptr);
  LoadAddins(options, loader, window);
  if (!options.Project.empty()) window.OpenProject(options.Project);
  for (const std::string& file : options.OpenFiles) ide.OpenFile(file);
  window.Refresh();
  window.show();
  if (!options.Screenshot.empty()) OpenMenuThenSave(window, QString::fromStdString(options.Screenshot));
  return app.exec();
}
