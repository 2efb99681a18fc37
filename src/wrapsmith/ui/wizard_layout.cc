// The dialog's controls at fixed places, as a fixed-size wizard lays them out.
#include <QFrame>

#include "wrapsmith/ui/wizard_controls.h"
#include "wrapsmith/ui/wizard_pictures.h"

namespace wrapsmith::ui {
namespace {

// Width of the stacked page area set in BuildWizardControls. Headings, group boxes and full-width
// labels span it so that they end at the page's right edge.
constexpr int kPageWidth = 346;
// Connection fields start here, to the right of the 80-pixel labels at x 8. Their width of 236
// ends them at 92 + 236 = 328, which leaves 18 pixels before the page edge at 346.
constexpr int kFieldX = 92;
constexpr int kFieldWidth = 236;

// The extra constructor arguments go before the parent, so Make<QPushButton>(p, name, rect, "Test
// connection") builds QPushButton("Test connection", p). The parent's widget tree owns the result.
// A null QRect() is passed for controls that LayoutConnectionPanel places later.
template <typename W, typename... Args>
W* Make(QWidget* parent, const char* name, QRect geometry, Args&&... args) {
  auto* w = new W(std::forward<Args>(args)..., parent);
  w->setObjectName(name);
  w->setGeometry(geometry);
  return w;
}

// Unlike Make, this sets no object name, so these labels cannot be found by name. Word wrap stays
// off unless asked for.
QLabel* Label(QWidget* parent, const QString& text, QRect geometry, bool wrap = false) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setWordWrap(wrap);
  return label;
}

// Placed at the page top, full width and 22 pixels high. Callers that pass the larger size 15 move
// it to y 4 and make it 26 pixels high.
QLabel* Heading(QWidget* page, const QString& text, int pixel_size = 13) {
  QLabel* heading = Label(page, text, QRect(0, 0, kPageWidth, 22));
  QFont font = heading->font();
  font.setBold(true);
  font.setPixelSize(pixel_size);
  heading->setFont(font);
  return heading;
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& text, QRect geometry) {
  return Make<QCheckBox>(parent, name, geometry, text);
}

QRadioButton* Radio(QWidget* parent, const char* name, const QString& text, QRect geometry) {
  return Make<QRadioButton>(parent, name, geometry, text);
}

// An editable combo whose typed text is never added to its list. It gets an empty geometry because
// LayoutConnectionPanel places it.
TDropDownCombo* ComboList(QWidget* parent, const char* name) {
  auto* combo = Make<TDropDownCombo>(parent, name, QRect());
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
}

void BuildWelcome(QWidget* page) {
  Heading(page, "Welcome to Wrapsmith", 15)->setGeometry(0, 4, kPageWidth, 26);
  Label(page,
        "This wizard will create wrapper classes that make it easier to work with stored procedures from the PL/SQL "
        "Packages you specify.",
        QRect(0, 46, kPageWidth, 60), true);
  Label(page, "Click Next to continue", QRect(0, 250, kPageWidth, 18));
}

void BuildConnection(QWidget* page, TPackageWizardControls& c) {
  Heading(page, "Step 1 - Setup data connection properties");
  c.lbExisting = Label(page, "Existing", QRect(8, 32, 80, 18));
  c.cbExisting = Make<QComboBox>(page, "cbExisting", QRect(kFieldX, 28, kFieldWidth, 22));
  // All login rows sit on this panel, in coordinates relative to it: the field at panel y 4
  // appears at page y 60. Its starting height of 177 matches what LayoutConnectionPanel gives it
  // without Details.
  c.pnEditor = Make<QWidget>(page, "pnEditor", QRect(0, 56, kPageWidth, 177));
  QWidget* p = c.pnEditor;
  Label(p, "Username", QRect(8, 7, 80, 18));
  c.edUsername = Make<QLineEdit>(p, "edUsername", QRect(kFieldX, 4, kFieldWidth, 22));
  Label(p, "Password", QRect(8, 35, 80, 18));
  c.edPassword = Make<QLineEdit>(p, "edPassword", QRect(kFieldX, 32, kFieldWidth, 22));
  c.edPassword->setEchoMode(QLineEdit::Password);
  c.edPassword->setStyleSheet("lineedit-password-character: 42");  // an asterisk per character
  c.lbServer = Label(p, "Server", QRect(8, 63, 80, 18));
  c.lbHome = Label(p, "Home", QRect(8, 91, 80, 18));
  c.lbSid = Label(p, "SID", QRect(8, 119, 80, 18));
  // Server and Home take the same two rows (y 60 and 88) as Host and Port. Only which set is
  // visible tells them apart on screen.
  c.edServer = ComboList(p, "edServer");
  c.edHome = Make<QComboBox>(p, "edHome", QRect());
  c.edHome->setEditable(true);
  c.edHome->setInsertPolicy(QComboBox::NoInsert);
  c.edHome->addItem("Default");
  c.edHost = ComboList(p, "edHost");
  c.edPort = ComboList(p, "edPort");
  c.edPort->addItem("1521");
  // Index -1 leaves the edit text blank while "1521" stays in the drop-down list, ready to be
  // picked. The same is done for "orcl" below.
  c.edPort->setCurrentIndex(-1);
  c.edSid = ComboList(p, "edSid");
  c.edSid->addItem("orcl");
  c.edSid->setCurrentIndex(-1);
  c.cbDirect = Check(p, "cbDirect", "Direct", QRect());
  c.cbDetail = Check(p, "cbDetail", "Details", QRect());
  c.btTestConnection = Make<QPushButton>(p, "btTestConnection", QRect(), "Test connection");
  // Without this, the button would become the dialog's default while it has focus, and Enter would
  // press it.
  c.btTestConnection->setAutoDefault(false);
  // The casts give the initializer list a single element type, QWidget*.
  for (QWidget* w : {static_cast<QWidget*>(c.edHost), static_cast<QWidget*>(c.edPort), static_cast<QWidget*>(c.edSid),
                     static_cast<QWidget*>(c.lbSid)}) {
    w->hide();  // shown with Details only
  }
  // Must run after every connection control above exists, because it sets the geometry of each one
  // through its pointer.
  LayoutConnectionPanel(c, false);
}

void BuildPackages(QWidget* page, TPackageWizardControls& c) {
  Heading(page, "Step 2 - Choose Oracle packages");
  // The tree is 196 pixels wide, and the group starts at x 204, leaving an 8-pixel gap. The group
  // then ends at 204 + 142 = 346, the page edge.
  c.twPackages = Make<TPackageTree>(page, "twPackages", QRect(0, 26, 196, 246));
  auto* group = Make<QGroupBox>(page, "gbPackagesToShow", QRect(204, 26, 142, 62), "Packages to show");
  c.rbUserPackages = Radio(group, "rbUserPackages", "User packages", QRect(8, 18, 130, 20));
  c.rbAllPackages = Radio(group, "rbAllPackages", "All packages", QRect(8, 38, 130, 20));
  c.rbUserPackages->setChecked(true);
  struct Legend {
    const char* text;
    int image;
    int height;
  };
  // The text column is 346 - 226 = 120 pixels wide. The two longer texts wrap, so they get taller
  // rows (44 and 30) than the one-line ones (16).
  const Legend legend[] = {{"- Normal package", kImagePackage, 16},
                           {"- Package with  unsupported subprograms", kImagePackageWithUnsupported, 44},
                           {"- Invalid package", kImageInvalidPackage, 16},
                           {"- Normal subprogram", kImageSubprogram, 16},
                           {"- Unsupported subprogram", kImageUnsupportedSubprogram, 30}};
  // This starts below the group box, which ends at 26 + 62 = 88. Each row adds its height plus 6,
  // so rows sit at y 102, 124, 174, 196 and 218. The last one ends at 248, inside the page's
  // height of 274.
  int y = 102;
  for (const Legend& row : legend) {
    QLabel* text = Label(page, row.text, QRect(226, y, kPageWidth - 226, row.height), true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The picture stands 18 pixels left of its label and 1 pixel above it.
    QLabel* picture = Label(page, "", QRect(text->x() - 18, text->y() - 1, 16, 16));
    picture->setPixmap(TreeImagePixmap(row.image));
    picture->setAttribute(Qt::WA_TranslucentBackground);
    y += row.height + 6;
  }
}

void BuildCodeGen(QWidget* page, TPackageWizardControls& c) {
  Heading(page, "Step 3 - Setup code generation options");
  auto* conventions =
      Make<QGroupBox>(page, "gbConventions", QRect(0, 24, kPageWidth, 94), "Parameter type and method conventions");
  // Second column of check boxes. The first column starts at x 8 and is 136 wide, so it ends at
  // 144.
  const int col2 = 146;
  c.cbUseNumbers = Check(conventions, "cbUseNumbers", "Use Numbers", QRect(8, 18, 136, 18));
  c.cbUseIntegers = Check(conventions, "cbUseIntegers", "Use Integers", QRect(8, 36, 136, 18));
  c.cbUseTimeStamps = Check(conventions, "cbUseTimeStamps", "Use TimeStamps", QRect(8, 54, 136, 18));
  c.cbUseDataSets = Check(conventions, "cbUseDataSets", "Use DataSets", QRect(8, 72, 136, 18));
  c.cbUseUnicode = Check(conventions, "cbUseUnicode", "Use Unicode", QRect(col2, 18, 194, 18));
  c.cbUseVariants = Check(conventions, "cbUseVariants", "Use variants as parameters", QRect(col2, 36, 194, 18));
  c.cbGenerateOverloaded =
      Check(conventions, "cbGenerateOverloaded", "Generate overloaded methods", QRect(col2, 54, 194, 18));

  auto* rules = Make<QGroupBox>(page, "gbIdentifiers", QRect(0, 121, kPageWidth, 94), "Identifier generation rules");
  // A plain widget holds the four case radios. Auto-exclusive radio buttons only exclude siblings
  // under the same parent, so these form their own group, apart from the platform choice.
  auto* cases = Make<QWidget>(rules, "rgIdentifierCase", QRect(8, 18, 136, 72));
  c.rbUnchanged = Radio(cases, "rbUnchanged", "Unchangedcase", QRect(0, 0, 160, 18));
  c.rbCapitalized = Radio(cases, "rbCapitalized", "CapitalizedCase", QRect(0, 18, 160, 18));
  c.rbLower = Radio(cases, "rbLower", "lowercase", QRect(0, 36, 160, 18));
  c.rbUpper = Radio(cases, "rbUpper", "UPPERCASE", QRect(0, 54, 160, 18));
  c.rbCapitalized->setChecked(true);
  c.cbRemoveUnderscores = Check(rules, "cbRemoveUnderscores", "Remove underscores", QRect(col2, 18, 194, 18));
  c.cbPrefixObjects = Check(rules, "cbPrefixObjects", "Prefix objects with T", QRect(col2, 36, 194, 18));
  c.cbPrefixParameters = Check(rules, "cbPrefixParameters", "Prefix parameters with A", QRect(col2, 54, 194, 18));

  auto* target = Make<QGroupBox>(page, "gbTarget", QRect(0, 218, kPageWidth, 56), "Target environment");
  c.cbAllVersions = Check(target, "cbAllVersions", "Generate code for all versions of Delphi", QRect(8, 17, 330, 18));
  Label(target, "Generate code for:", QRect(8, 36, 120, 18));
  // Like rgIdentifierCase, this parent makes Win32, CLR and Both a separate exclusive group.
  auto* platforms = Make<QWidget>(target, "rgPlatform", QRect(130, 35, 210, 20));
  c.rbWin32 = Radio(platforms, "rbWin32", "Win32", QRect(0, 0, 66, 18));
  c.rbCLR = Radio(platforms, "rbCLR", "CLR", QRect(70, 0, 56, 18));
  c.rbBoth = Radio(platforms, "rbBoth", "Both", QRect(130, 0, 66, 18));
  c.rbWin32->setChecked(true);
}

void BuildFiles(QWidget* page, TPackageWizardControls& c) {
  Heading(page, "Step 4 - Files to generate");
  Label(page, "Select target directory", QRect(0, 28, 260, 16));
  c.coDirectory = Make<QComboBox>(page, "coDirectory", QRect(0, 45, 262, 22));
  c.coDirectory->setEditable(true);
  c.coDirectory->setInsertPolicy(QComboBox::NoInsert);
  // Placed 6 pixels right of the directory combo, which ends at 262.
  c.btBrowseDir = Make<QPushButton>(page, "btBrowseDir", QRect(268, 44, 78, 24), "&Browse...");
  c.btBrowseDir->setAutoDefault(false);
  Label(page, "Specify unit name", QRect(0, 74, 170, 16));
  c.edUnitName = Make<QLineEdit>(page, "edUnitName", QRect(0, 91, 170, 22));
  c.cbAddToProject = Check(page, "cbAddToProject", "Add to project", QRect(186, 93, 160, 18));

  // This group has no title. The check box below is created later on the page rather than in the
  // group, and at y 120 it crosses the group's top edge at 128. As the later sibling, it is drawn
  // over the frame.
  Make<QGroupBox>(page, "gbComponents", QRect(0, 128, kPageWidth, 108));
  c.cbComponents = Check(page, "cbComponents", "Generate as components", QRect(8, 120, 170, 18));
  c.cbComponents->setAutoFillBackground(true);  // stands over the group's frame as its heading
  c.lbPalette = Label(page, "Component palette", QRect(12, 144, 180, 16));
  c.coPalette = Make<QComboBox>(page, "coPalette", QRect(12, 161, 180, 22));
  c.coPalette->setEditable(true);
  c.coPalette->setInsertPolicy(QComboBox::NoInsert);
  c.cbResFiles = Check(page, "cbResFiles", "Generate resources", QRect(204, 163, 138, 18));
  c.lbImageDir = Label(page, "CLR Images subdirectory name", QRect(12, 192, 200, 16));
  c.edImageDir = Make<QLineEdit>(page, "edImageDir", QRect(12, 209, 200, 22), "Images");
  // Starts empty below the components group, which ends at 128 + 108 = 236. Word wrap lets a
  // longer message use both of its 15-pixel lines.
  c.lbProgress = Make<QLabel>(page, "lbProgress", QRect(0, 242, kPageWidth, 30));
  c.lbProgress->setWordWrap(true);
}

void BuildFinish(QWidget* page) {
  Heading(page, "Wizard finished successfully", 15)->setGeometry(0, 4, kPageWidth, 26);
  Label(page, "The requested wrapping classes were created! ", QRect(0, 46, kPageWidth, 20), true);
  Label(page, "Press \"Repeat\" to process additional packages or change the selected options.",
        QRect(0, 80, kPageWidth, 40), true);
  Label(page, "Press \"Finish\" to close Wizard", QRect(0, 250, kPageWidth, 18));
}

// Every button sits on y 292, below the separator line at 283. Next, Generate and Repeat share x
// 223, and Cancel and Finish share x 306, so they overlap and only visibility decides which one is
// seen.
QPushButton* Button(QWidget* dialog, const char* name, const QString& text, int x) {
  auto* button = Make<QPushButton>(dialog, name, QRect(x, 292, 75, 23), text);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// Host/Server and Port/Home keep the same rows either way; only the rows below them move. With
// Details on, the checks sit at 148 and the test button at 172, under the SID row (116 + 22), in a
// 210-high panel. With Details off, they sit at 120 and 144 in a 177-high panel. Nothing is shown
// or hidden here.
void LayoutConnectionPanel(TPackageWizardControls& c, bool details) {
  c.edServer->setGeometry(kFieldX, 60, kFieldWidth, 22);
  c.edHome->setGeometry(kFieldX, 88, kFieldWidth, 22);
  c.edHost->setGeometry(kFieldX, 60, kFieldWidth, 22);
  c.edPort->setGeometry(kFieldX, 88, 90, 22);
  c.edSid->setGeometry(kFieldX, 116, kFieldWidth, 22);
  const int checks = details ? 148 : 120;
  c.cbDirect->setGeometry(kFieldX, checks, 80, 18);
  c.cbDetail->setGeometry(kFieldX + 90, checks, 100, 18);
  c.btTestConnection->setGeometry(kFieldX, checks + 24, 120, 24);
  // The panel keeps its width; only its height follows `details`.
  c.pnEditor->resize(c.pnEditor->width(), details ? 210 : 177);
}

void BuildWizardControls(QWidget* dialog, TPackageWizardControls& c) {
  // The side picture fills x 0 to 112, and the pages start at x 120. The 472-wide separator below
  // it marks off the button row.
  c.imSide = Make<QLabel>(dialog, "imSide", QRect(0, 0, 112, 283));
  c.imSide->setPixmap(SidePicture(112, 283));
  auto* line = Make<QFrame>(dialog, "bvButtons", QRect(0, 283, 472, 2));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  c.StepsPageControl = Make<QStackedWidget>(dialog, "StepsPageControl", QRect(120, 6, kPageWidth, 274));
  const char* names[] = {"WelcomeSheet", "ConnectionSheet", "PackagesSheet",
                         "CodeGenSheet", "FilesSheet",      "FinishSheet"};
  for (int i = 0; i < 6; ++i) {
    // Made without a parent; addWidget reparents each sheet to the stacked widget, which then owns
    // it. Adding them in order makes stack index i match Sheets[i] and names[i].
    c.Sheets[i] = new QWidget;
    c.Sheets[i]->setObjectName(names[i]);
    c.StepsPageControl->addWidget(c.Sheets[i]);
  }
  // Runs after all sheets are in place. The connection, packages, code generation and files
  // builders fill the control pointers in `c`.
  BuildWelcome(c.Sheets[0]);
  BuildConnection(c.Sheets[1], c);
  BuildPackages(c.Sheets[2], c);
  BuildCodeGen(c.Sheets[3], c);
  BuildFiles(c.Sheets[4], c);
  BuildFinish(c.Sheets[5]);

  c.btPrev = Button(dialog, "btPrev", "< Back", 148);
  c.btNext = Button(dialog, "btNext", "Next >", 223);
  c.btGenerate = Button(dialog, "btGenerate", "Generate", 223);
  c.btRepeat = Button(dialog, "btRepeat", "Repeat", 223);
  c.btCancel = Button(dialog, "btCancel", "Cancel", 306);
  c.btFinish = Button(dialog, "btFinish", "Finish", 306);
  c.btHelp = Button(dialog, "btHelp", "Help", 389);
}

}  // namespace wrapsmith::ui
