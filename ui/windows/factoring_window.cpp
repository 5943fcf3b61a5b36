/*
 * Builds a window from the rows of kFactoringControls and runs the commands that its buttons stand
 * for. The constructor fits the fonts first, has buildControls make the controls, and then finds
 * by object name the ones it needs later. A click goes to run, which copies the texts of the five
 * boxes, passes them to the command and rings the bell on refusal. Changes to the factor list are
 * announced through the view's signal, while a search that leaves the count as it was is reported
 * by run.
 */
#include "ui/windows/factoring_window.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ui/accessibility/accessible_role.h"
#include "ui/accessibility/announcer.h"
#include "ui/accessibility/list_accessible.h"
#include "ui/accessibility/list_summary.h"
#include "ui/desktop/show_in_front.h"
#include "ui/layout/tab_order.h"
#include "ui/layout/twips.h"
#include "ui/text/character_limit.h"
#include "ui/widgets/entry_list_view.h"
#include "ui/widgets/key_button.h"
#include "ui/windows/factoring_window_font.h"
#include "ui/windows/factoring_window_layout.h"

namespace tallyfern {
namespace {

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

// The bell is kept by reference and must outlive the window. In the class factorList_ is declared
// before commands_, so it is already constructed when commands_ receives it.
FactoringWindow::FactoringWindow(ListOfEntries& memoryList, Bell& bell, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window),
      bell_(bell),
      mainWindow_(mainWindow),
      commands_(factorList_, memoryList, *this) {
  presentAsFrame(this);
  installListAccessibility();
  setObjectName(QStringLiteral("frmFactor"));
  setWindowTitle(tr("Factoring"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_QuitOnClose, false);
  setAutoFillBackground(true);
  // The main window may be null, in which case the default icon, font and palette stay.
  if (mainWindow) {
    setWindowIcon(mainWindow->windowIcon());
    setFont(mainWindow->font());
    setPalette(mainWindow->palette());
  }
  const FactoringFonts fonts = fittedFactoringFonts(font());
  // The font must be set before buildControls, because labels size themselves as they are made,
  // using the font they inherit from here.
  setFont(fonts.window);

  TabOrder tabs;
  buildControls(tabs);
  auto* sentence = findChild<QLabel*>(QStringLiteral("Label2"));
  sentence->setFont(fonts.sentence);
  // The sentence was sized in the window's font. Its own font can have wider blanks, so it is
  // measured again.
  sentence->adjustSize();
  tabs.apply();
  announcer_ = new Announcer(this);
  connect(listView_.get(), &EntryListView::entriesChanged, this, &FactoringWindow::announceList);
  nBox_ = textBox("Text4");
  sBox_ = textBox("Text5");
  aBox_ = textBox("Text1");
  bBox_ = textBox("Text2");
  cBox_ = textBox("Text3");
  // Out of sight, the quadratic's caption labels its first box rather than
  // being read out with the factor pairs' sentence.
  findChild<QLabel*>(QStringLiteral("Label1"))->setBuddy(aBox_);

  const TwipsRect& opening = factoring_layout::kOpening;
  setGeometry(QRect(pointFromTwips(opening.left, opening.top), openingClientSize()));
  listView_->setFocus();
}

// Defined here, where EntryListView is a complete type, as the unique_ptr needs in order to delete
// it. The header only declares that class.
FactoringWindow::~FactoringWindow() = default;

QSize FactoringWindow::openingClientSize() {
  return sizeFromTwips(factoring_layout::kOpening.width, factoring_layout::kOpening.height);
}

// Goes through the table once, in its order. The container's row must precede the rows placed
// inside it, because they take their parent from the variable that row sets.
void FactoringWindow::buildControls(TabOrder& tabs) {
  QWidget* container = nullptr;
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
        // The view has a parent and a unique_ptr. The pointer deletes it first, as the members are
        // destroyed, and a deleted child leaves its parent's list, so QWidget does not delete it
        // again.
        listView_ = std::make_unique<EntryListView>(factorList_, parent);
        control = listView_.get();
        break;
      case ControlKind::Button: {
        auto* button = new KeyButton(caption, Face::Standard, parent);
        // The command is looked up once, and the click uses the pointer directly. Each button row
        // must therefore name a command that can be found, and the command must last as long as
        // the button.
        const FactoringCommand* command = findFactoringCommand(row.command);
        connect(button, &QPushButton::clicked, this, [this, command] { run(*command); });
        control = button;
        break;
      }
      case ControlKind::TextBox: {
        auto* box = new QLineEdit(caption, parent);
        new CharacterLimit(row.maxLength, box);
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
    // Labels keep the size of their caption and are no Tab stops, so only the corner of their
    // place is used and their tab index is passed over.
    if (row.kind != ControlKind::Label) {
      control->setGeometry(toRect(row.place));
      tabs.add(control, row.tabIndex);
    }
    // A null spoken name means that the visible caption is spoken, as for "Done".
    control->setAccessibleName(row.spokenName ? tr(row.spokenName) : caption);
    if (row.description) control->setAccessibleDescription(tr(row.description));
  }
}

// The Tab key visits the controls that take the focus in the order of their
// tab indexes, inside the container as well as outside it.

QLineEdit* FactoringWindow::textBox(const char* name) const {
  return findChild<QLineEdit*>(QString::fromLatin1(name));
}

void FactoringWindow::run(const FactoringCommand& command) {
  const FactoringBoxes boxes{textOf(nBox_), textOf(sBox_), textOf(aBox_), textOf(bBox_),
                             textOf(cBox_)};
  // The count is taken before the command so that a search can be judged by its effect: 3 entries
  // before and 3 after give "None found.", also when the search was refused and the bell has rung.
  const int before = factorList_.count();
  if (!command.run(commands_, boxes)) bell_.ring();
  if (command.searches && factorList_.count() == before) announcer_->saySummary(tr("None found."));
  if (command.hidesWindow) hideAndReturnTo(*this, mainWindow_);
}

void FactoringWindow::announceList() {
  announcer_->saySummary(spokenListSummary(tr("Factors"), factorList_));
}

// Called through the Focus base, as which commands_ may use this window. The sink has the highest
// tab index, 16, so the next Tab wraps round to index 0, the list.
void FactoringWindow::toFocusSink() { focusSink_->setFocus(Qt::OtherFocusReason); }

}  // namespace tallyfern
