#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ota/ota.h"

namespace wrapsmith {

// The package wizard dialog as the expert starts it: shown modally, then freed. Freeing
// it hands the generated files to the IDE.
class TPackageWizard {
 public:
  virtual ~TPackageWizard() = default;
  virtual int ShowModal() = 0;
};

// Makes a new dialog for each start of the wizard.
using TPackageWizardClass = std::function<std::unique_ptr<TPackageWizard>()>;

// The generator add-in's face in the IDE: a menu item under the maker's top-level menu
// that opens the package wizard. It does nothing else.
class TPackageExpert final : public ota::TNotifierObject {
 public:
  // Installs the menu item "Wrapsmith...". Without a dialog class the menu item says
  // that the dialog is not available.
  explicit TPackageExpert(TPackageWizardClass wizard_class);

  // The menu item's action: a new dialog, shown modally and freed, also when showing
  // it raises.
  void ExecuteWizard();

  std::string GetIDString() const override;
  std::string GetName() const override;
  ota::TWizardStates GetState() const override { return 0; }
  void Execute() override {}

 private:
  TPackageWizardClass wizard_class_;
};

}  // namespace wrapsmith
