/*
 * Builds the calculator's main window from the layout tables and turns clicks, typed keys and menu
 * choices into commands. These meet in run, which lets the command work on commands_, rings the
 * bell if it is refused, then does the window's own part, such as switching the view or opening
 * another window. Results return through the display, whose change signal leads to announceDisplay
 * and the screen reader. Construction order matters: the display, tape, focus sink and announcer
 * come before the commands, the commands before the memory list view, and the buttons before the
 * typed keys that watch them.
 */
#include "ui/windows/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/accessibility/announcer.h"
#include "ui/accessibility/key_button_accessible.h"
#include "ui/accessibility/list_accessible.h"
#include "ui/accessibility/list_summary.h"
#include "ui/accessibility/tape_accessible.h"
#include "ui/desktop/classic_look.h"
#include "ui/desktop/show_in_front.h"
#include "ui/desktop/svg_icon.h"
#include "ui/desktop/window_size_keeper.h"
#include "ui/layout/tab_order.h"
#include "ui/layout/twips.h"
#include "ui/widgets/display_label.h"
#include "ui/widgets/entry_list_view.h"
#include "ui/widgets/focus_sink.h"
#include "ui/widgets/key_button.h"
#include "ui/widgets/svg_picture.h"
#include "ui/widgets/tape_view.h"
#include "ui/windows/character_codes_window.h"
#include "ui/windows/factoring_window.h"
#include "ui/windows/graph_window.h"
#include "ui/windows/main_window_layout.h"
#include "ui/windows/tape_output.h"
#include "ui/windows/typed_keys.h"

namespace tallyfern {
namespace {

// toggleView takes this caption to mean that the full view is showing. It must equal the caption
// of Command1 in kButtons, since the window opens full: with another text there, the first press
// would shrink the window yet leave the full view's caption.
const QString kFullViewCaption = QStringLiteral("<---");
const QString kCompactViewCaption = QStringLiteral("--->");

QLabel* makeLabel(const QString& caption, const TwipsRect& place, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(toRect(place));
  return label;
}

// Gives the focus sink the focus without a word: for the commands that open
// a window, which speaks for itself.
class QuietFocus final : public Focus {
 public:
  explicit QuietFocus(QWidget& sink) : sink_(sink) {}
  void toFocusSink() override { sink_.setFocus(Qt::OtherFocusReason); }

 private:
  QWidget& sink_;
};

// A button that a typed key presses names its keys in its tooltip and, for
// assistive tools, in its key binding.
void nameTypedKey(KeyButton& button, std::string_view role) {
  // keyOfCommand supplies the text for the key binding, keysOfCommand the one for the tooltip. A
  // role with no typed key gives an empty text, and the button then gets neither.
  const std::string key = keyOfCommand(role);
  if (key.empty()) return;
  button.setTypedKey(QString::fromStdString(key));
  button.setToolTip(MainWindow::tr("Key: %1").arg(QString::fromStdString(keysOfCommand(role))));
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  presentAsFrame(this);
  installTapeAccessibility();
  installListAccessibility();
  installKeyButtonAccessibility();
  graphIcon_ = svgIcon(QStringLiteral(":/icons/graph.svg"));
  setWindowTitle(QStringLiteral("Tallyfern"));
  // CustomizeWindowHint drops Qt's default title bar hints, so those wanted are named. Maximising
  // is left out because the size is fixed below.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setAutoFillBackground(true);
  setFont(classicFont(font()));

  auto* picture = new SvgPicture(QStringLiteral(":/images/nautilus.svg"), this);
  picture->setObjectName(QStringLiteral("Image1"));
  picture->setGeometry(toRect(layout::kPicture));

  display_ = new DisplayLabel(this);
  display_->setObjectName(QStringLiteral("Label1"));
  display_->setGeometry(toRect(layout::kDisplay));
  QFont displayFont = display_->font();
  displayFont.setPointSize(10);
  display_->setFont(displayFont);
  connect(display_, &DisplayLabel::rightButtonReleased, this,
          [this](QPoint at) { displayMouseUp(Qt::RightButton, at); });

  focusSink_ = new FocusSink(this);
  focusSink_->setObjectName(QStringLiteral("Picture1"));
  focusSink_->setGeometry(toRect(layout::kFocusSink));
  announcer_ = new Announcer(this);
  connect(display_, &DisplayLabel::shownTextChanged, this, &MainWindow::announceDisplay);

  tape_ = new TapeView(this);
  // Focus is a private base, so the conversion has to happen inside a member function;
  // std::make_unique could not make it from *this.
  Focus& focus = *this;
  commands_ = std::make_unique<MainWindowCommands>(*display_, *tape_, clipboard_, focus);
  TabOrder tabs;
  buildTapeAndMemory(tabs);
  buildKeypad(tabs);
  buildButtons(tabs);
  // Applied once the three builders have added their controls, so the order of building does not
  // matter: the tape is added first, but its index of 23 puts it between Root at 22 and the view
  // toggle at 24.
  tabs.apply();
  buildEditMenu();
  takeTypedKeys();
  tapeOutput_ = new TapeOutput(*tape_, *announcer_, *this);

  setGeometry(QRect(pointFromTwips(layout::kOpening.left, layout::kOpening.top), fullClientSize()));
  setFixedSize(fullClientSize());
  keepWindowSize(*this);
  Form_Load();
  // Key 1 has tab index 1, the lowest in the layout, so the focus starts where the Tab order does.
  number_[1]->setFocus();
}

// The tool windows are windows of their own, not children: they end with this one.
MainWindow::~MainWindow() {
  // Both pointers are QPointers, so a window already destroyed reads as null and its delete does
  // nothing. Deleting here, before the members go, matters for the factoring window, which was
  // given commands_->memoryList and the bell.
  delete characterCodes_;
  delete factoringWindow_;
}

QSize MainWindow::fullClientSize() {
  return sizeFromTwips(layout::kOpening.width, layout::kOpening.height);
}

// toggleView tells the views apart by comparing the window's width with this one, so the compact
// width must differ from the full one: 2880 against 7110 twips.
QSize MainWindow::compactClientSize() {
  return sizeFromTwips(layout::kCompactWidth, layout::kCompactHeight);
}

// One index ties three arrays together: key i of kKeypad runs entry i of kMainWindowCommands and
// is kept as number_[i]. Reordering one table alone would put a key's caption on another key's
// command.
void MainWindow::buildKeypad(TabOrder& tabs) {
  for (int index = 0; index < static_cast<int>(kKeypad.size()); ++index) {
    const KeyEntry& key = kKeypad[static_cast<std::size_t>(index)];
    auto* button = new KeyButton(QString::fromUtf8(key.caption), key.face, this);
    button->setObjectName(keypadButtonName(index));
    button->setGeometry(toRect(key.place));
    if (key.face != Face::Standard) button->setCursor(Qt::ArrowCursor);
    if (key.spokenName) button->setAccessibleName(tr(key.spokenName));
    if (key.description) button->setAccessibleDescription(tr(key.description));
    tabs.add(button, key.tabIndex);
    const MainWindowCommand& command = kMainWindowCommands[static_cast<std::size_t>(index)];
    nameTypedKey(*button, command.role);
    // The capture refers to the entry in the command table itself, not to a local copy, so it is
    // still valid when the click comes.
    connect(button, &QPushButton::clicked, this, [this, &command] { run(command); });
    number_[static_cast<std::size_t>(index)] = button;
  }
  QFont bold = number_[keys::kDecimalPoint]->font();
  bold.setPointSize(12);
  bold.setBold(true);
  number_[keys::kDecimalPoint]->setFont(bold);
}

void MainWindow::buildButtons(TabOrder& tabs) {
  for (const ButtonEntry& row : kButtons) {
    auto* button = new KeyButton(QString::fromUtf8(row.caption), row.face, this);
    button->setObjectName(QString::fromLatin1(row.name));
    button->setGeometry(toRect(row.place));
    if (row.arrowPointer) button->setCursor(Qt::ArrowCursor);
    if (row.spokenName) button->setAccessibleName(tr(row.spokenName));
    if (row.description) button->setAccessibleDescription(tr(row.description));
    tabs.add(button, row.tabIndex);
    // Looked up once here and dereferenced at the click, so a row's command must be a role that
    // findMainWindowCommand knows.
    const MainWindowCommand* command = findMainWindowCommand(row.command);
    nameTypedKey(*button, row.command);
    connect(button, &QPushButton::clicked, this, [this, command] { run(*command); });
  }
  // Found by object name, so toggleView depends on the row named Command1 staying in kButtons.
  viewToggle_ = findChild<KeyButton*>(QStringLiteral("Command1"));
}

void MainWindow::buildTapeAndMemory(TabOrder& tabs) {
  makeLabel(tr("Paper Tape :"), layout::kTapeLabel, this)->setObjectName(QStringLiteral("Label2"));
  tape_->setObjectName(QStringLiteral("Text1"));
  tape_->setAccessibleName(tr("Paper tape"));
  tape_->setGeometry(toRect(layout::kTape));
  // Tab moves to the next control instead of typing a tab character into the tape.
  tape_->setTabChangesFocus(true);
  tabs.add(tape_, layout::kTapeTabIndex);

  makeLabel(tr("Memory :"), layout::kMemoryLabel, this)->setObjectName(QStringLiteral("Label3"));
  // The view has a parent as well as a unique_ptr. The unique_ptr deletes it first, which takes it
  // off the parent's list of children, so it is not deleted twice.
  memoryList_ = std::make_unique<EntryListView>(commands_->memoryList, this);
  memoryList_->setObjectName(QStringLiteral("List1"));
  memoryList_->setAccessibleName(tr("Memory"));
  memoryList_->setGeometry(toRect(layout::kMemoryList));
  tabs.add(memoryList_.get(), layout::kMemoryListTabIndex);
  connect(memoryList_.get(), &EntryListView::entriesChanged, this, [this] {
    announcer_->saySummary(spokenListSummary(tr("Memory"), commands_->memoryList));
  });

  tabs.add(focusSink_, layout::kFocusSinkTabIndex);
  connect(focusSink_, &FocusSink::characterTyped, this, [this](std::int16_t code) {
    // bell_ is read when the key is refused, not when the signal is connected, so a bell set later
    // through ringOnRefusal is the one that rings.
    if (!commands_->memory.focusSinkKeyPress(code)) bell_->ring();
  });
  connect(memoryList_.get(), &EntryListView::entryDoubleClicked, this,
          [this] { commands_->memory.recallSelected(); });
}

void MainWindow::buildEditMenu() {
  editMenu_ = new QMenu(tr("Edit"), this);
  editMenu_->setObjectName(QStringLiteral("mnuEdit"));
  QAction* copy = editMenu_->addAction(tr("Copy"));
  copy->setObjectName(QStringLiteral("mnuCopy"));
  connect(copy, &QAction::triggered, this, [this] { run("copy"); });
  QAction* paste = editMenu_->addAction(tr("Paste"));
  paste->setObjectName(QStringLiteral("mnuPaste"));
  connect(paste, &QAction::triggered, this, [this] { run("paste"); });
}

// Keys typed while the focus is on a control that takes no text: the focus
// sink (where A still adds, and any other key beeps) and the push buttons
// (where Space still presses the button). Enter is "=" on a push button too,
// as on a calculator's keypad: Space presses the button that holds the focus.
void MainWindow::takeTypedKeys() {
  auto* keys = new TypedKeys([this](const KeyCommand& key) { runTyped(key); }, this);
  keys->watch(*focusSink_);
  // findChildren sees only the buttons that exist now; one created after this call would not pass
  // its typed keys on.
  for (KeyButton* button : findChildren<KeyButton*>()) keys->watch(*button);
}

// The Tab key visits the controls in the order of their tab indexes.

void MainWindow::Form_Load() {
  // The layout stores the digit keys with the same caption, so each gets its index as its text
  // here: number_[7] shows 7.
  for (int digit = 0; digit <= keys::kLastDigit; ++digit) {
    number_[static_cast<std::size_t>(digit)]->setText(
        QString::fromStdString(numberText(static_cast<double>(digit))));
  }
  commands_->calculator.Form_Load();
}

void MainWindow::toggleView() {
  const bool toCompact = viewToggle_->text() == kFullViewCaption;
  viewToggle_->setText(toCompact ? kCompactViewCaption : kFullViewCaption);
  viewToggle_->setAccessibleName(toCompact ? tr("Full view") : tr("Compact view"));
  // The size follows the current width and the caption follows its own old text. They stay in step
  // because both flip on each call: from full, the caption becomes "--->", the spoken name "Full
  // view" and the size compact.
  setFixedSize(width() == compactClientSize().width() ? fullClientSize() : compactClientSize());
  toFocusSink();
}

// A refused command beeps: a full memory list refuses new entries.
void MainWindow::run(const MainWindowCommand& command) {
  // A refusal only rings; the window part below is still carried out.
  if (!command.run(*commands_)) bell_->ring();
  switch (command.windowPart) {
    case WindowPart::None:
      break;
    case WindowPart::ToggleView:
      toggleView();
      break;
    case WindowPart::Graph:
      drawGraph();
      break;
    case WindowPart::CharacterCodes:
      btnChar_Click();
      break;
    case WindowPart::Factoring:
      openFactoringWindow();
      break;
  }
}

void MainWindow::run(std::string_view role) {
  const MainWindowCommand* command = findMainWindowCommand(role);
  // An unknown role is a programming error and ends the program. The length is passed along
  // because a string_view need not end in a null character.
  if (!command) qFatal("no command %.*s", static_cast<int>(role.size()), role.data());
  run(*command);
}

void MainWindow::runTyped(const KeyCommand& key) {
  if (auto* button = findChild<KeyButton*>(buttonRunning(key.command->role)))
    button->showPressedBriefly();
  // The display's change signal and toFocusSink both lead to announceDisplay, which stays silent
  // while this is false. It must be set back after the run, or later clicks would go unspoken.
  speakResults_ = !key.echoSaysResult;
  run(*key.command);
  speakResults_ = true;
}

void MainWindow::btnChar_Click() {
  QuietFocus(*focusSink_).toFocusSink();
  if (!characterCodes_) characterCodes_ = new CharacterCodesWindow(this);
  showInFront(*characterCodes_);
}

void MainWindow::drawGraph() {
  // The focus is handed over rather than set here, because openGraphWindow moves it itself, even
  // for an empty list, when it opens no window.
  QuietFocus focus(*focusSink_);
  openGraphWindow(commands_->memoryList, focus, this, graphIcon_);
}

// One factoring window, shown without blocking; made afresh only after its
// frame closed it.
void MainWindow::openFactoringWindow() {
  QuietFocus(*focusSink_).toFocusSink();
  if (!factoringWindow_)
    factoringWindow_ = new FactoringWindow(commands_->memoryList, *bell_, this);
  showInFront(*factoringWindow_);
}

void MainWindow::displayMouseUp(Qt::MouseButton button, QPoint globalPosition) {
  if (button == Qt::RightButton) editMenu_->popup(globalPosition);
}

// Every command that gives the focus sink the focus ends with the display
// spoken, an operator too, which leaves the display as it was.
void MainWindow::toFocusSink() {
  focusSink_->setFocus(Qt::OtherFocusReason);
  announceDisplay();
}

void MainWindow::announceDisplay() {
  if (!speakResults_) return;
  // The qualified call reads the text the label itself holds, whatever DisplayLabel declares as
  // text. A display of spaces alone is spoken as "blank"; other text is passed on untrimmed.
  const QString shown = display_->QLabel::text();
  announcer_->sayResult(shown.trimmed().isEmpty() ? tr("blank") : shown);
}

void MainWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  for (const GrooveLine& line : kGrooves) {
    // Default lines follow the palette, while black and white stay fixed under any colour scheme.
    QColor colour = palette().color(QPalette::WindowText);
    if (line.colour == LineColour::Black) colour = Qt::black;
    if (line.colour == LineColour::White) colour = Qt::white;
    painter.setPen(QPen(colour, 1));
    painter.drawLine(pointFromTwips(line.x1, line.y1), pointFromTwips(line.x2, line.y2));
  }
}

// Ends the program without asking the other windows: quitting asks each to
// close and stops at the first that declines, as a graph waiting to hand the
// keyboard back does.
void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::exit(0);
}

}  // namespace tallyfern
