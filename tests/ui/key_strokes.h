#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QString>
#include <QWidget>
#include <QtTest>

// One key as a keyboard sends it: the key, the text it types, the modifiers.
struct KeyStroke {
  Qt::Key key;
  QString text;
  Qt::KeyboardModifiers modifiers;
};

// The key of a typed character: Qt numbers a Latin-1 key by its character,
// a letter by its capital.
inline Qt::Key keyOfCharacter(QChar c) { return static_cast<Qt::Key>(c.toUpper().unicode()); }

// The strokes of a typed text. Each character is one key, as the keyboard
// types it; in angle brackets, a named key (<Enter>, <KP_Enter>, <Esc>,
// <Del>, <BS>, <F9>, <Tab>) or a character typed with something held:
// <KP:7> on the numeric keypad, <Shift:1> with Shift (as a French layout
// types digits), <Ctrl:c>, <Alt:1>, <Super:1> with the Super (Windows) key,
// <Super+Shift:1> with both.
inline QList<KeyStroke> keyStrokes(const QString& typed) {
  QList<KeyStroke> strokes;
  for (qsizetype at = 0; at < typed.size(); ++at) {
    const QChar c = typed[at];
    if (c != QLatin1Char('<')) {
      strokes.append({keyOfCharacter(c), QString(c), Qt::NoModifier});
      continue;
    }
    const qsizetype end = typed.indexOf(QLatin1Char('>'), at + 2);
    const QString name = typed.mid(at + 1, end - at - 1);
    at = end;
    const QChar held = name.back();
    if (name == QLatin1String("Enter")) {
      strokes.append({Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier});
    } else if (name == QLatin1String("KP_Enter")) {
      strokes.append({Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier});
    } else if (name == QLatin1String("Esc")) {
      strokes.append({Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier});
    } else if (name == QLatin1String("Del")) {
      strokes.append({Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier});
    } else if (name == QLatin1String("BS")) {
      strokes.append({Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier});
    } else if (name == QLatin1String("F9")) {
      strokes.append({Qt::Key_F9, QString(), Qt::NoModifier});
    } else if (name == QLatin1String("Tab")) {
      strokes.append({Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier});
    } else if (name.startsWith(QLatin1String("KP:"))) {
      strokes.append({keyOfCharacter(held), QString(held), Qt::KeypadModifier});
    } else if (name.startsWith(QLatin1String("Shift:"))) {
      strokes.append({keyOfCharacter(held), QString(held), Qt::ShiftModifier});
    } else if (name.startsWith(QLatin1String("Ctrl:"))) {
      // Ctrl with a letter types its control character; with any other key, the key's own.
      const QChar upper = held.toUpper();
      const bool letter = upper >= QLatin1Char('A') && upper <= QLatin1Char('Z');
      const QChar typed = letter ? QChar(upper.unicode() - u'A' + 1) : held;
      strokes.append({keyOfCharacter(held), QString(typed), Qt::ControlModifier});
    } else if (name.startsWith(QLatin1String("Alt:"))) {
      strokes.append({keyOfCharacter(held), QString(held), Qt::AltModifier});
    } else if (name.startsWith(QLatin1String("Super:"))) {
      strokes.append({keyOfCharacter(held), QString(held), Qt::MetaModifier});
    } else if (name.startsWith(QLatin1String("Super+Shift:"))) {
      strokes.append({keyOfCharacter(held), QString(held), Qt::MetaModifier | Qt::ShiftModifier});
    } else {
      qFatal("no key <%s>", qPrintable(name));
    }
  }
  return strokes;
}

// Types the text into whichever control holds the focus, key by key, each
// press and release as the keyboard sends them.
inline void typeIntoFocus(const QString& typed) {
  for (const KeyStroke& stroke : keyStrokes(typed)) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) qFatal("nothing holds the focus");
    QTest::sendKeyEvent(QTest::Click, focus, stroke.key, stroke.text, stroke.modifiers);
  }
}
