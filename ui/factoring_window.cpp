/*
 * Builds the factoring window from a table of controls and passes its buttons' clicks to
 * FactoringCommands. The constructor fits the fonts, builds the controls, then looks up by name
 * the text boxes that the commands read. Each click runs a function from the table with this
 * window as its argument; the public methods here hand the boxes' raw text to the commands and
 * beep when these refuse. Results collect in factorList_, which the list view shows.
 */
#include "ui/factoring_window.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ui/accessible_role.h"
#include "ui/entry_list_view.h"
#include "ui/factoring_window_font.h"
#include "ui/factoring_window_layout.h"
#include "ui/key_button.h"
#include "ui/show_in_front.h"
#include "ui/tab_order.h"
#include "ui/twips.h"

namespace tallyfern {
namespace {

QRect toRect(const TwipsRect& place) {
  return rectFromTwips(place.left, place.top, place.width, place.height);
}

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

void beepUnless(bool done) {
  if (!done) QApplication::beep();
}

}  // namespace

// factorList_ is declared before commands_, so it exists when the commands receive it; they also
// get this window as their Focus.
FactoringWindow::FactoringWindow(MemoryList& memoryList, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window),
      mainWindow_(mainWindow),
      commands_(factorList_, memoryList, *this) {
  presentAsFrame(this);
  setObjectName(QStringLiteral("frmFactor"));
  setWindowTitle(tr("Factoring"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Closing this window does not count towards Qt's quitting when the last window closes.
  setAttribute(Qt::WA_QuitOnClose, false);
  setAutoFillBackground(true);
  // With no parent to inherit from, the window copies the main window's look as it is at this
  // moment.
  if (mainWindow) {
    setWindowIcon(mainWindow->windowIcon());
    setFont(mainWindow->font());
    setPalette(mainWindow->palette());
  }
  // Fitted from the font just copied, and set before the controls are built, because labels size
  // themselves to their captions in it.
  const FactoringFonts fonts = fittedFactoringFonts(font());
  setFont(fonts.window);

  buildControls();
  // buildControls sized this label in the window's font, so it is measured again in its own.
  auto* sentence = findChild<QLabel*>(QStringLiteral("Label2"));
  sentence->setFont(fonts.sentence);
  sentence->adjustSize();
  orderTabsByIndex(*this);
  // The names must match those in the control table: textBox gives null for an unknown name, and
  // the commands read the boxes without a check.
  nBox_ = textBox("Text4");
  sBox_ = textBox("Text5");
  aBox_ = textBox("Text1");
  bBox_ = textBox("Text2");
  cBox_ = textBox("Text3");

  const TwipsRect& opening = factoring_layout::kOpening;
  setGeometry(QRect(pointFromTwips(opening.left, opening.top), openingClientSize()));
  listView_->setFocus();
}

// The list view observes the window's list: it goes before the list does.
FactoringWindow::~FactoringWindow() { delete listView_; }

QSize FactoringWindow::openingClientSize() {
  return sizeFromTwips(factoring_layout::kOpening.width, factoring_layout::kOpening.height);
}

void FactoringWindow::buildControls() {
  QWidget* container = nullptr;
  // The container's row must come before the rows placed inside it. Until it has been built,
  // container is null, and a control made with that parent would be a window of its own.
  for (const FactoringControl& row : kFactoringControls) {
    QWidget* parent = row.inContainer ? container : this;
    const QString caption = QString::fromUtf8(row.caption);
    QWidget* control = nullptr;
    switch (row.kind) {
      case ControlKind::Container: {
        auto* frame = new QFrame(parent);
        setAccessibleRole(frame, QAccessible::Grouping);  // a group of controls, not a window
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setFocusPolicy(Qt::StrongFocus);
        control = container = frame;
        break;
      }
      case ControlKind::List:
        control = listView_ = new EntryListView(factorList_, parent);
        break;
      case ControlKind::Button: {
        auto* button = new KeyButton(caption, Face::Standard, parent);
        // One connection serves every button: the row supplies the function, and the click
        // supplies the window.
        const auto click = row.click;
        connect(button, &QPushButton::clicked, this, [this, click] { click(*this); });
        control = button;
        break;
      }
      case ControlKind::TextBox: {
        auto* box = new QLineEdit(caption, parent);
        box->setMaxLength(row.maxLength);
        // Four digits fill a box of 26 pixels: Qt's 2-pixel margins inside
        // the frame would push the last one out of sight.
        box->setTextMargins(-2, 0, -2, 0);
        control = box;
        break;
      }
      case ControlKind::Label: {
        auto* label = new QLabel(caption, parent);
        label->move(toRect(row.place).topLeft());
        label->adjustSize();  // sizes itself to its caption
        label->lower();       // text boxes are drawn above labels
        control = label;
        break;
      }
      case ControlKind::FocusSink:
        control = focusSink_ = new QWidget(parent);
        focusSink_->setFocusPolicy(Qt::StrongFocus);
        break;
    }
    control->setObjectName(QString::fromLatin1(row.name));
    // A label is already placed and fitted to its caption, which setGeometry would undo; it gets
    // no tab index either.
    if (row.kind != ControlKind::Label) {
      control->setGeometry(toRect(row.place));
      control->setProperty("tabIndex", row.tabIndex);
    }
    // Without a spoken name the caption serves; for a text box that is its opening text.
    control->setAccessibleName(row.spokenName ? tr(row.spokenName) : caption);
    if (row.description) control->setAccessibleDescription(tr(row.description));
  }
}

// The Tab key visits the controls that take the focus in the order of their
// tab indexes, inside the container as well as outside it.

QLineEdit* FactoringWindow::textBox(const char* name) const {
  return findChild<QLineEdit*>(QString::fromLatin1(name));
}

void FactoringWindow::done() {
  // The focus moves before the window hides, so the sink has it when the window is shown again.
  // The list and the boxes keep their contents.
  toFocusSink();
  hideAndReturnTo(*this, mainWindow_);
}

void FactoringWindow::searchFactorPairs() {
  beepUnless(commands_.searchFactorPairs(textOf(nBox_), textOf(sBox_)));
}

void FactoringWindow::addQuadraticRoots() {
  beepUnless(commands_.addQuadraticRoots(textOf(aBox_), textOf(bBox_), textOf(cBox_)));
}

void FactoringWindow::copySelectedToMemory() { beepUnless(commands_.copySelectedToMemory()); }

void FactoringWindow::copyAllToMemory() { beepUnless(commands_.copyAllToMemory()); }

// Removing reports no refusal, so neither remove command beeps.
void FactoringWindow::removeSelected() { commands_.removeSelected(); }

void FactoringWindow::removeAll() { commands_.removeAll(); }

void FactoringWindow::toFocusSink() { focusSink_->setFocus(Qt::OtherFocusReason); }

}  // namespace tallyfern
