// The connection page of the package wizard and the settings the dialog keeps.
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/rtl/ascii.h"
#include "platform/rtl/history_list.h"
#include "platform/rtl/prompter.h"
#include "platform/strand/strand.h"
#include "platform/tarnkit/direct_server.h"
#include "platform/tarnkit/oracle_homes.h"
#include "wrapsmith/messages.h"
#include "wrapsmith/ui/package_wizard_form.h"
#include "wrapsmith/ui/qt_text.h"
#include "wrapsmith/ui/wizard_controls.h"
#include "wrapsmith/wizard_settings.h"

namespace wrapsmith::ui {
namespace {

// Every setting on this page is read and written under this one section.
constexpr const char* kSection = kSettingsSection;
// Used when the saved palette name is not among the list's items.
constexpr const char* kDefaultPalette = "Oracle Access";

QStringList Items(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

// Replaces the items of an editable list and keeps its text, without change events.
void ReplaceItems(QComboBox* combo, const QStringList& items) {
  // The blocker keeps handlers from seeing the temporary empty list and text. The typed text is
  // restored because clear() drops it.
  const QSignalBlocker blocker(combo);
  const QString text = combo->currentText();
  combo->clear();
  combo->addItems(items);
  combo->setEditText(text);
}

// A saved position that no screen shows any more is not used.
QPoint OnScreen(QPoint saved, QSize size, QPoint fallback) {
  // The saved position is kept if the window placed there would overlap any screen's available
  // area.
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen->availableGeometry().intersects(QRect(saved, size))) return saved;
  }
  return fallback;
}

}  // namespace

void TPackageWizardForm::LoadSettings() {
  const rtl::TRegIniFile& r = reg_ini_;
  TPackageWizardControls& c = *c_;
  // The defaults are the current coordinates, so a missing key leaves the window where it is.
  move(OnScreen(QPoint(r.ReadInteger(kSection, "Left", x()), r.ReadInteger(kSection, "Top", y())), size(), pos()));
  (r.ReadBool(kSection, "AllPackages", false) ? c.rbAllPackages : c.rbUserPackages)->setChecked(true);
  QRadioButton* cases[] = {c.rbUnchanged, c.rbCapitalized, c.rbLower, c.rbUpper};
  // The mode indexes `cases`, and the default 1 selects Capitalized. A value outside 0..3 leaves
  // the current choice unchanged.
  if (const int mode = r.ReadInteger(kSection, "IdentifierCase", 1); mode >= 0 && mode <= 3) {
    cases[mode]->setChecked(true);
  }
  c.cbUseVariants->setChecked(r.ReadBool(kSection, "UseVariants", false));
  c.cbUseIntegers->setChecked(r.ReadBool(kSection, "UseIntegers", true));
  c.cbUseNumbers->setChecked(r.ReadBool(kSection, "UseNumbers", false));
  c.cbUseTimeStamps->setChecked(r.ReadBool(kSection, "UseTimeStamps", true));
  c.cbUseDataSets->setChecked(r.ReadBool(kSection, "UseDataSets", false));
  c.cbUseUnicode->setChecked(r.ReadBool(kSection, "UseUnicode", false));
  c.cbGenerateOverloaded->setChecked(r.ReadBool(kSection, "Overload", true));
  c.cbRemoveUnderscores->setChecked(r.ReadBool(kSection, "RemoveUnderscores", true));
  c.cbPrefixObjects->setChecked(r.ReadBool(kSection, "PrefixObjects", true));
  c.cbPrefixParameters->setChecked(r.ReadBool(kSection, "PrefixParameters", false));
  // A disabled box keeps its current state instead of taking the saved value.
  if (c.cbAddToProject->isEnabled()) c.cbAddToProject->setChecked(r.ReadBool(kSection, "AddToProject", false));
  c.cbAllVersions->setChecked(r.ReadBool(kSection, "AllVersions", false));
  QStringList history;
  for (const std::string& dir : rtl::HistoryFromSetting(r.ReadString(kSection, "DirHistory", ""))) history << Q(dir);
  ReplaceItems(c.coDirectory, history);
  LoadOptionSettings();
}

void TPackageWizardForm::LoadOptionSettings() {
  const rtl::TRegIniFile& r = reg_ini_;
  TPackageWizardControls& c = *c_;
  const std::string direct_server = r.ReadString(kSection, "NServer", "");
  // A non-empty NServer means direct mode and supplies the server. Otherwise the server comes from
  // the Server key.
  session_.Direct = !direct_server.empty();
  session_.Server = session_.Direct ? direct_server : r.ReadString(kSection, "Server", "");
  session_.Username = r.ReadString(kSection, "Username", "");
  c.cbComponents->setChecked(r.ReadBool(kSection, "GenerateComponents", false));
  c.cbResFiles->setChecked(r.ReadBool(kSection, "GenerateResFiles", false));
  const QString palette = Q(r.ReadString(kSection, "ComponentPalette", kDefaultPalette));
  // MatchFixedString makes this a case-insensitive whole-text match.
  if (const int index = c.coPalette->findText(palette, Qt::MatchFixedString); index >= 0) {
    c.coPalette->setCurrentIndex(index);
  } else {
    c.coPalette->setEditText(kDefaultPalette);
  }
  const bool win32 = r.ReadBool(kSection, "GenerateWin32", options_.GenerateWin32);
  const bool clr = r.ReadBool(kSection, "GenerateCLR", options_.GenerateCLR);
  // Both flags select rbBoth, CLR alone selects rbCLR, and anything else, including both flags
  // off, selects rbWin32. The defaults come from options_.
  QRadioButton* platform = win32 && clr ? c.rbBoth : clr ? c.rbCLR : c.rbWin32;
  // A platform whose button is disabled is not selected.
  if (platform->isEnabled()) platform->setChecked(true);
  c.edImageDir->setText(Q(r.ReadString(kSection, "ImagesDirectory", "Images")));
}

void TPackageWizardForm::SaveOptions() {
  WriteOptions(reg_ini_, options_);
  std::vector<std::string> history;
  for (const QString& item : Items(c_->coDirectory)) history.push_back(S(item));
  // The current directory text is merged into the history before the list and the stored setting
  // are refreshed.
  rtl::AddToHistory(history, S(c_->coDirectory->currentText()));
  QStringList items;
  for (const std::string& dir : history) items << Q(dir);
  ReplaceItems(c_->coDirectory, items);
  reg_ini_.WriteString(kSection, "DirHistory", rtl::HistoryToSetting(history));
}

void TPackageWizardForm::SaveConnection(bool connection_only) {
  // A call with connection_only false saves only the window position. A call with true saves only
  // the server and username.
  if (!connection_only) {
    reg_ini_.WriteInteger(kSection, "Left", x());
    reg_ini_.WriteInteger(kSection, "Top", y());
    return;
  }
  // At most one of Server and NServer exists; the password is never stored.
  reg_ini_.DeleteKey(kSection, session_.Direct ? "Server" : "NServer");
  reg_ini_.WriteString(kSection, session_.Direct ? "NServer" : "Server", session_.Server);
  reg_ini_.WriteString(kSection, "Username", session_.Username);
}

void TPackageWizardForm::LoadHomes() {
  // Detection is tried only in client mode and only once no client library is loaded. A failure is
  // ignored.
  if (!session_.Direct && !tarnkit::LoadedOCI()) {
    try {
      tarnkit::DetectOCI();
    } catch (...) {  // without a client the list holds "Default" only
    }
  }
  const std::vector<std::string>& names = tarnkit::OracleHomeNames();
  const int def = tarnkit::DefaultOracleHome();
  if (def >= 0 && def < static_cast<int>(names.size()) && !names[def].empty()) {
    // Item 0 is the default entry. The default home's name is appended to it in brackets.
    c_->edHome->setItemText(0, c_->edHome->itemText(0) + " [" + Q(names[def]) + "]");
  }
  // Homes follow item 0, so home i is combo item i + 1.
  for (const std::string& name : names) c_->edHome->addItem(Q(name));
}

void TPackageWizardForm::SessionToControls() {
  TPackageWizardControls& c = *c_;
  // An empty HomeName selects item 0. A name with no case-insensitive match among the homes leaves
  // the selection as it is.
  if (session_.HomeName.empty()) {
    c.edHome->setCurrentIndex(0);
  } else {
    const std::vector<std::string>& names = tarnkit::OracleHomeNames();
    const auto it = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
      return rtl::UpperCase(name) == rtl::UpperCase(session_.HomeName);
    });
    if (it != names.end()) c.edHome->setCurrentIndex(static_cast<int>(it - names.begin()) + 1);
  }
  c.cbDirect->setChecked(session_.Direct);
  c.edUsername->setText(Q(session_.Username));
  c.edPassword->setText(Q(session_.Password));
  c.edServer->setEditText(Q(session_.Server));
}

std::string TPackageWizardForm::SelectedHomeName() const {
  const QString text = c_->edHome->currentText();
  // Compared with item 0's current text, including any bracketed suffix, so choosing the default
  // entry yields an empty name.
  return text == c_->edHome->itemText(0) ? std::string() : S(text);
}

void TPackageWizardForm::UpdateConnectionControls() {
  TPackageWizardControls& c = *c_;
  c.edHome->setEnabled(!session_.Direct);
  // Leaving direct mode while details are shown folds the detail fields back into Server through
  // DetailClick.
  if (!session_.Direct && c.cbDetail->isChecked()) {
    c.cbDetail->setChecked(false);
    DetailClick();
  }
  c.cbDetail->setEnabled(session_.Direct);
}

bool TPackageWizardForm::ConnectionRule() const {
  const TPackageWizardControls& c = *c_;
  // The username and password must be both filled or both empty.
  if (c.edUsername->text().isEmpty() != c.edPassword->text().isEmpty()) return false;
  // The host, port and SID are required only while the details are shown and enabled. Otherwise
  // Server alone is required.
  if (c.cbDetail->isChecked() && c.cbDetail->isEnabled()) {
    return !c.edHost->currentText().isEmpty() && !c.edPort->currentText().isEmpty() &&
           !c.edSid->currentText().isEmpty();
  }
  return !c.edServer->currentText().isEmpty();
}

void TPackageWizardForm::ConnectionEdited(const std::function<void()>& change) {
  // Changes that the form itself makes while updating_ is set are not treated as user edits.
  if (updating_) return;
  // A session connected with other properties would serve the tree from one
  // dictionary while the generation reads another: the next "Next >" connects anew.
  const std::string before = session_.Server + '\n' + session_.Username + '\n' + session_.Password;
  // An error is shown, and the session is still compared afterwards, because `change` may have
  // applied part of its edit before failing.
  try {
    change();
  } catch (const std::exception& e) {
    ShowException(e.what());
  }
  if (session_.Server + '\n' + session_.Username + '\n' + session_.Password != before) session_.Disconnect();
  UpdateConnectionControls();
}

void TPackageWizardForm::Connect(bool test) {
  const strand::WaitCursor wait;
  session_.PerformConnect(false);
  if (test) {
    prompter_.ShowInformation(LoadMessage(kMsgWrapsmith), "Successfully connected!");
    session_.Disconnect();
  }
  // Settings and the server list are saved only if the session is connected at this point.
  if (session_.Connected()) {
    SaveConnection(true);
    connect_dialog_->SaveServerListToRegistry();
  }
}

void TPackageWizardForm::ComposeServer() {
  const TPackageWizardControls& c = *c_;
  // The arguments are passed in SID, port, host order.
  const std::string server =
      tarnkit::MakeConnStr(S(c.edSid->currentText()), S(c.edPort->currentText()), S(c.edHost->currentText()));
  {
    // Blocked so that setting the text does not run the server edit handler. session_.Server is
    // set directly instead.
    const QSignalBlocker blocker(c.edServer);
    c.edServer->setEditText(Q(server));
  }
  session_.Server = server;
}

void TPackageWizardForm::SplitServer() {
  TPackageWizardControls& c = *c_;
  const tarnkit::DirectServer parts = tarnkit::DivConnStr(S(c.edServer->currentText()));
  // The three blockers keep the split values from triggering edit handlers.
  const QSignalBlocker host(c.edHost), port(c.edPort), sid(c.edSid);
  c.edHost->setEditText(Q(parts.host));
  c.edPort->setEditText(Q(parts.port));
  c.edSid->setEditText(Q(parts.sid));
}

void TPackageWizardForm::DetailClick() {
  TPackageWizardControls& c = *c_;
  const bool details = c.cbDetail->isChecked();
  try {
    if (details) {
      SplitServer();
    } else {
      ComposeServer();
    }
    c.lbServer->setText(details ? "Host" : "Server");
    c.lbHome->setText(details ? "Port" : "Home");
    LayoutConnectionPanel(c, details);
  } catch (const std::exception& e) {
    // On failure the checkbox is reverted and the error is shown. The visibility below then
    // follows the reverted state.
    c.cbDetail->setChecked(!details);
    ShowException(e.what());
  }
  // Visibility is read back from the checkbox, which may have been reverted above, rather than
  // taken from `details`.
  const bool shown = c.cbDetail->isChecked();
  c.edServer->setVisible(!shown);
  c.edHome->setVisible(!shown);
  for (QWidget* w : {static_cast<QWidget*>(c.edHost), static_cast<QWidget*>(c.edPort), static_cast<QWidget*>(c.edSid),
                     static_cast<QWidget*>(c.lbSid)}) {
    w->setVisible(shown);
  }
}

void TPackageWizardForm::FillServerList() {
  const strand::WaitCursor wait;
  QStringList servers;
  for (const std::string& server : connect_dialog_->GetServerList()) servers << Q(server);
  // Sorted case-insensitively. ReplaceItems keeps the text the user has typed.
  servers.sort(Qt::CaseInsensitive);
  ReplaceItems(c_->edServer, servers);
}

}  // namespace wrapsmith::ui
