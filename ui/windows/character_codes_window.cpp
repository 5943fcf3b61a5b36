/*
 * Builds a window of two rows, each a caption with a text box set into its blanks and a result
 * label near its end. Each edit of a box runs one conversion. When that yields a value, showResult
 * writes it to the row's label and accessible name, and the announcer then speaks the label's
 * text. When it yields none, the earlier result stays and nothing is spoken.
 */
#include "ui/windows/character_codes_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/accessibility/accessible_role.h"
#include "ui/accessibility/announcer.h"
#include "ui/desktop/show_in_front.h"
#include "ui/layout/font_fitting.h"
#include "ui/layout/tab_order.h"
#include "ui/layout/twips.h"
#include "ui/text/character_limit.h"
#include "ui/widgets/character_label.h"
#include "windows/character_codes.h"

namespace tallyfern {
namespace {

const QString kCodeCaption = QStringLiteral("Chr$(         ) equals ");
const QString kCharacterCaption = QStringLiteral("Asc(       ) equals");
constexpr int kCodeCaptionWidth = 1380;  // twips

// The expression captions were laid out for a narrower font than today's
// desktop fonts. Narrowing the font until the first caption takes its
// laid-out width keeps the text boxes between the parentheses and the
// results clear of "equals".
QFont narrowedToFit(QFont font, const QString& caption, int width) {
  // A width is judged by the text's advance, which counts the blanks inside the parentheses and at
  // the end.
  const auto fits = [&](const QFont& tried) {
    return QFontMetrics(tried).horizontalAdvance(caption) <= width;
  };
  if (fits(font)) return font;
  const auto stretch = [](QFont& tried, double value) {
    tried.setStretch(static_cast<int>(value));
  };
  // The unstretched font has just failed, so the search starts at a stretch of 98 percent and goes
  // down in steps of 2, to 50 at the least. The 1380 twips of the first caption are 92 pixels, so
  // a caption that naturally takes 115 would need a stretch of about 80.
  if (const std::optional<QFont> narrowed = firstFittingFont(font, stretch, 98, 2, 50, fits))
    return *narrowed;
  // No stretch was narrow enough. The caption may then still be wider than its laid-out width, but
  // it takes the narrowest font allowed.
  font.setStretch(50);
  return font;
}

// The spoken name stands in for the visible caption, whose parentheses and run of blanks make
// little sense when read aloud.
QLabel* makeCaption(const QString& caption, const char* name, const QString& spoken, QPoint place,
                    const QFont& font, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAccessibleName(spoken);
  label->setFont(font);
  label->move(place);
  // This comes after the font is set, since the label's size is worked out from the font it has at
  // this moment.
  label->adjustSize();
  return label;
}

// Screen readers hear a result label as the end of its row's expression.
void showResult(QLabel* label, const QString& result) {
  label->setText(result);
  // The result 65 gives the name "equals 65". An empty result leaves "equals " with its blank,
  // which the trimming removes.
  label->setAccessibleName(QObject::tr("equals %1").arg(result).trimmed());
}

QLabel* makeResult(QLabel* label, const char* name, QRect place) {
  label->setObjectName(QString::fromLatin1(name));
  showResult(label, QString());
  // By default a QLabel guesses whether its text is markup. Results are arbitrary characters, so
  // they are shown literally.
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(place);
  return label;
}

QLineEdit* makeBox(const QString& text, int maximum, const char* name, const QString& spoken,
                   QRect place, QWidget* parent) {
  auto* box = new QLineEdit(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setAccessibleName(spoken);
  box->setGeometry(place);
  // The limit object is given the box as its second argument, and no pointer to it is kept here.
  new CharacterLimit(maximum, box);
  return box;
}

}  // namespace

CharacterCodesWindow::CharacterCodesWindow(QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window), mainWindow_(mainWindow) {
  presentAsFrame(this);
  setObjectName(QStringLiteral("frmChar"));
  setWindowTitle(tr("Character Codes"));
  setWindowIcon(mainWindow->windowIcon());
  setFont(mainWindow->font());
  setPalette(mainWindow->palette());
  setAutoFillBackground(true);
  setAttribute(Qt::WA_DeleteOnClose);
  // Qt leaves this window out when it decides whether the last window has closed, so it does not
  // keep the application running by itself.
  setAttribute(Qt::WA_QuitOnClose, false);
  setGeometry(QRect(pointFromTwips(2610, 1965), sizeFromTwips(4755, 1425)));

  // Only the first caption is measured, and both take the resulting font so that the two rows look
  // alike.
  const QFont captionFont = narrowedToFit(font(), kCodeCaption, toPixels(kCodeCaptionWidth));
  makeCaption(kCodeCaption, "Label1", tr("Character of code"), pointFromTwips(240, 300),
              captionFont, this);
  makeCaption(kCharacterCaption, "Label2", tr("Code of character"), pointFromTwips(255, 825),
              captionFont, this);
  characterLabel_ =
      makeResult(new CharacterLabel(this), "Label3", rectFromTwips(1665, 300, 450, 240));
  codeLabel_ = makeResult(new QLabel(this), "Label4", rectFromTwips(1620, 840, 465, 255));

  // Created after the labels, the boxes lie above them. Their initial
  // texts are in place before anything listens to their changes.
  codeBox_ = makeBox(QStringLiteral("000"), 3, "Text1", tr("Code"),
                     rectFromTwips(645, 255, 375, 285), this);
  characterBox_ = makeBox(QStringLiteral("W"), 1, "Text2", tr("Character"),
                          rectFromTwips(615, 795, 255, 285), this);
  announcer_ = new Announcer(this);
  connect(codeBox_, &QLineEdit::textChanged, this, &CharacterCodesWindow::showCharacterOfCode);
  connect(characterBox_, &QLineEdit::textChanged, this, &CharacterCodesWindow::showCodeOfCharacter);

  okButton_ = new QPushButton(tr("OK"), this);
  okButton_->setObjectName(QStringLiteral("Command1"));
  okButton_->setAccessibleDescription(tr("Hide the character codes window"));
  okButton_->setGeometry(rectFromTwips(3675, 165, 870, 495));
  okButton_->setAutoDefault(false);
  connect(okButton_, &QPushButton::clicked, this, &CharacterCodesWindow::hideAndReturnToMainWindow);

  // Creation order would put the boxes before the button. The indexes make Tab go from OK to the
  // code and then to the character.
  TabOrder tabs;
  tabs.add(okButton_, 0);
  tabs.add(codeBox_, 1);
  tabs.add(characterBox_, 2);
  tabs.apply();
  okButton_->setFocus();
}

void CharacterCodesWindow::showCharacterOfCode() {
  if (const auto shown = characterForCodeText(codeBox_->text().toStdString())) {
    showResult(characterLabel_, QString::fromStdString(*shown));
    announcer_->sayResult(characterLabel_->text());
  }
}

void CharacterCodesWindow::showCodeOfCharacter() {
  // A letter typed with separate accents is the one letter it reads as.
  const QString character = characterBox_->text().normalized(QString::NormalizationForm_C);
  if (const auto code = codeForCharacterText(character.toStdString())) {
    showResult(codeLabel_, QString::fromStdString(*code));
    announcer_->sayResult(codeLabel_->text());
  }
}

// The window is hidden and not closed, so WA_DeleteOnClose does not apply. The QPointer reads as
// null once the main window has been destroyed.
void CharacterCodesWindow::hideAndReturnToMainWindow() { hideAndReturnTo(*this, mainWindow_); }

}  // namespace tallyfern
