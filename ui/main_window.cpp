/*
 * Builds the calculator's main window and connects its widgets to MainWindowCommands, which does
 * the work. The display and the tape are made first because the commands are built on them; the
 * memory list and the buttons follow because they use the commands. Clicks, typed characters and
 * menu choices go to the commands, and a refused addition to memory is answered with a beep. After
 * most actions that open a window or change the view, the focus goes to the focus sink, which
 * reports typed characters. On destruction the widgets go before the commands whose state they
 * show.
 */
#include "ui/main_window.h"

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
#include "ui/accessible_role.h"
#include "ui/character_codes_window.h"
#include "ui/display_label.h"
#include "ui/entry_list_view.h"
#include "ui/factoring_window.h"
#include "ui/focus_sink.h"
#include "ui/graph_window.h"
#include "ui/key_button.h"
#include "ui/main_window_layout.h"
#include "ui/show_in_front.h"
#include "ui/svg_picture.h"
#include "ui/tab_order.h"
#include "ui/tape_view.h"
#include "ui/twips.h"
#include "ui/window_size_keeper.h"

namespace tallyfern {
namespace {

// The caption shown while the full view is up; the next one belongs to the compact view.
// toggleView reads the current view back from the caption.
const QString kFullViewCaption = QStringLiteral("<---");
const QString kCompactViewCaption = QStringLiteral("--->");

QRect toRect(const TwipsRect& place) {
  return rectFromTwips(place.left, place.top, place.width, place.height);
}

QLabel* makeLabel(const QString& caption, const TwipsRect& place, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(toRect(place));
  return label;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  presentAsFrame(this);
  setWindowTitle(QStringLiteral("Tallyfern"));
  // With CustomizeWindowHint the title bar gets just the parts listed, and a maximise button is
  // not among them.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setAutoFillBackground(true);
  QFont classicFont = font();
  classicFont.setPointSize(8);
  // Child widgets without a font of their own inherit this one.
  setFont(classicFont);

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
  // The connection below brings later changes only, so the sink is given the opening text here.
  focusSink_->followDisplay(display_->QLabel::text());
  connect(display_, &DisplayLabel::shownTextChanged, focusSink_, &FocusSink::followDisplay);

  tape_ = new TapeView(this);
  Focus& focus = *this;
  // Needs the display and the tape to exist; the memory list view and the click handlers built
  // below use what it owns.
  commands_ = std::make_unique<MainWindowCommands>(*display_, *tape_, clipboard_, focus);
  buildTapeAndMemory();
  buildKeypad();
  buildButtons();
  buildEditMenu();
  // Runs once every control has its tabIndex property.
  orderTabsByIndex(*this, Qt::FindDirectChildrenOnly);

  setGeometry(QRect(pointFromTwips(layout::kOpening.left, layout::kOpening.top), fullClientSize()));
  // Sets the minimum and maximum size alike, so the user cannot resize the window; toggleView
  // replaces both when it changes the view.
  setFixedSize(fullClientSize());
  keepWindowSize(*this);
  Form_Load();
  // A digit's key stands at the index equal to the digit, so the keyboard starts on the 1 key.
  number_[1]->setFocus();
}

// The widgets show the commands' state (the list box observes the memory
// list), so they go before the commands rather than after, with the QWidget.
MainWindow::~MainWindow() {
  delete characterCodes_;  // windows of their own, not children, that end with this one
  // The factoring window was given the commands' memory list, so it goes while that list still
  // exists.
  delete factoringWindow_;
  // Direct children only: each deletes its own children, and a list that held those too would
  // delete them twice.
  const QList<QWidget*> widgets = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  qDeleteAll(widgets);
}

QSize MainWindow::fullClientSize() {
  return sizeFromTwips(layout::kOpening.width, layout::kOpening.height);
}

QSize MainWindow::compactClientSize() {
  return sizeFromTwips(layout::kCompactWidth, layout::kCompactHeight);
}

void MainWindow::buildKeypad() {
  // The position in kKeypad is the key's number: it names the button, fills its place in number_
  // and is what number_Click receives. Reordering the table changes what the keys do.
  for (int index = 0; index < static_cast<int>(kKeypad.size()); ++index) {
    const KeyEntry& key = kKeypad[static_cast<std::size_t>(index)];
    auto* button = new KeyButton(QString::fromUtf8(key.caption), key.face, this);
    button->setObjectName(QStringLiteral("number(%1)").arg(index));
    button->setGeometry(toRect(key.place));
    if (key.face != Face::Standard) button->setCursor(Qt::ArrowCursor);
    if (key.spokenName) button->setAccessibleName(tr(key.spokenName));
    if (key.description) button->setAccessibleDescription(tr(key.description));
    button->setProperty("tabIndex", key.tabIndex);
    connect(button, &QPushButton::clicked, this,
            [this, index] { commands_->calculator.number_Click(index); });
    number_[static_cast<std::size_t>(index)] = button;
  }
  // Starts from the key's own font so that only size and weight change; the loop above must have
  // filled number_.
  QFont bold = number_[keys::kDecimalPoint]->font();
  bold.setPointSize(12);
  bold.setBold(true);
  number_[keys::kDecimalPoint]->setFont(bold);
}

void MainWindow::buildButtons() {
  for (const ButtonEntry& row : kButtons) {
    auto* button = new KeyButton(QString::fromUtf8(row.caption), row.face, this);
    button->setObjectName(QString::fromLatin1(row.name));
    button->setGeometry(toRect(row.place));
    if (row.arrowPointer) button->setCursor(Qt::ArrowCursor);
    if (row.spokenName) button->setAccessibleName(tr(row.spokenName));
    if (row.description) button->setAccessibleDescription(tr(row.description));
    button->setProperty("tabIndex", row.tabIndex);
    const auto click = row.click;
    // The row's function receives this window, so a new button needs a table row and no new
    // connection.
    connect(button, &QPushButton::clicked, this, [this, click] { click(*this); });
  }
  // Depends on a row of kButtons with this name; toggleView uses the pointer without a check.
  viewToggle_ = findChild<KeyButton*>(QStringLiteral("Command1"));
}

void MainWindow::buildTapeAndMemory() {
  makeLabel(tr("Paper Tape :"), layout::kTapeLabel, this)->setObjectName(QStringLiteral("Label2"));
  tape_->setObjectName(QStringLiteral("Text1"));
  tape_->setAccessibleName(tr("Paper tape"));
  tape_->setGeometry(toRect(layout::kTape));
  // Tab moves on to the next control instead of being taken as input by the tape.
  tape_->setTabChangesFocus(true);
  tape_->setProperty("tabIndex", layout::kTapeTabIndex);

  makeLabel(tr("Memory :"), layout::kMemoryLabel, this)->setObjectName(QStringLiteral("Label3"));
  memoryList_ = new EntryListView(commands_->memoryList, this);
  memoryList_->setObjectName(QStringLiteral("List1"));
  memoryList_->setAccessibleName(tr("Memory"));
  memoryList_->setGeometry(toRect(layout::kMemoryList));
  memoryList_->setProperty("tabIndex", layout::kMemoryListTabIndex);

  focusSink_->setProperty("tabIndex", layout::kFocusSinkTabIndex);
  connect(focusSink_, &FocusSink::characterTyped, this, [this](std::int16_t code) {
    // The sink sends one signal for each character, so a key event carrying two refused characters
    // beeps twice.
    if (!commands_->memory.focusSinkKeyPress(code)) QApplication::beep();
  });
  // The view selects the double-clicked row before it sends this signal, so recallSelected works
  // on that entry.
  connect(memoryList_, &EntryListView::entryDoubleClicked, this,
          [this] { commands_->memory.recallSelected(); });
}

void MainWindow::buildEditMenu() {
  editMenu_ = new QMenu(tr("Edit"), this);
  editMenu_->setObjectName(QStringLiteral("mnuEdit"));
  QAction* copy = editMenu_->addAction(tr("Copy"));
  copy->setObjectName(QStringLiteral("mnuCopy"));
  connect(copy, &QAction::triggered, this, [this] { commands_->clipboard.copyDisplay(); });
  QAction* paste = editMenu_->addAction(tr("Paste"));
  paste->setObjectName(QStringLiteral("mnuPaste"));
  connect(paste, &QAction::triggered, this, [this] { commands_->clipboard.pasteDisplay(); });
}

// The Tab key visits the controls in the order of their tab indexes.

void MainWindow::Form_Load() {
  // The digit keys take their captions from numberText, which replaces those given by the table.
  for (int digit = 0; digit <= keys::kLastDigit; ++digit) {
    number_[static_cast<std::size_t>(digit)]->setText(
        QString::fromStdString(numberText(static_cast<double>(digit))));
  }
  commands_->calculator.Form_Load();
}

void MainWindow::toggleView() {
  // In the full view the caption is "<---": it becomes "--->", and the spoken name becomes "Full
  // view", which is what the next click brings.
  const bool toCompact = viewToggle_->text() == kFullViewCaption;
  viewToggle_->setText(toCompact ? kCompactViewCaption : kFullViewCaption);
  viewToggle_->setAccessibleName(toCompact ? tr("Full view") : tr("Compact view"));
  // The size is chosen from the present width, not from the caption, so the two agree only while
  // both are changed here together.
  setFixedSize(width() == compactClientSize().width() ? fullClientSize() : compactClientSize());
  toFocusSink();
}

// A full memory list refuses new entries; the beep says so.
void MainWindow::btnAdd_Click() {
  if (!commands_->memory.btnAdd_Click()) QApplication::beep();
}

void MainWindow::factorsToMemory() {
  if (!commands_->divisors.factorsToMemory()) QApplication::beep();
}

void MainWindow::btnChar_Click() {
  toFocusSink();
  // The window is made at the first use and kept, so later clicks bring the same one to the front.
  if (!characterCodes_) characterCodes_ = new CharacterCodesWindow(this);
  showInFront(*characterCodes_);
}

void MainWindow::drawGraph() { openGraphWindow(commands_->memoryList, *this, this); }

// One factoring window, shown without blocking; made afresh only after its
// frame closed it.
void MainWindow::openFactoringWindow() {
  // Moved first, so that the sink has the focus when the user comes back to this window.
  toFocusSink();
  if (!factoringWindow_) factoringWindow_ = new FactoringWindow(commands_->memoryList, this);
  showInFront(*factoringWindow_);
}

void MainWindow::displayMouseUp(Qt::MouseButton button, QPoint globalPosition) {
  // popup returns at once; the chosen action runs later through its triggered signal. The position
  // is in screen coordinates.
  if (button == Qt::RightButton) editMenu_->popup(globalPosition);
}

void MainWindow::toFocusSink() { focusSink_->setFocus(Qt::OtherFocusReason); }

void MainWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  for (const GrooveLine& line : kGrooves) {
    // A groove line takes the palette's text colour unless its row asks for black or white.
    QColor colour = palette().color(QPalette::WindowText);
    if (line.colour == LineColour::Black) colour = Qt::black;
    if (line.colour == LineColour::White) colour = Qt::white;
    painter.setPen(QPen(colour, 1));
    painter.drawLine(pointFromTwips(line.x1, line.y1), pointFromTwips(line.x2, line.y2));
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // Quits outright rather than waiting for the last window to close, as others may still be open.
  QCoreApplication::quit();
}

}  // namespace tallyfern
