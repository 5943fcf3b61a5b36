/*
 * Pairs the object names of main window buttons with the commands they run, so the same presses
 * can be played on a MainWindowCommands without a window. modelOfButtons gives the action for a
 * name, and touchesTheMemoryList tells whether that action may have changed the memory list.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "windows/main_window_commands.h"

// What each button of the main window, by object name, does to the
// calculator and the memory list, as the toolkit-free commands do it. The
// view toggle changes neither; the buttons that open windows are not here.
inline const std::map<QString, std::function<void(tallyfern::MainWindowCommands&)>>&
modelOfButtons() {
  using Model = std::map<QString, std::function<void(tallyfern::MainWindowCommands&)>>;
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const Model model = [] {
    // Command1 is listed with an empty action, so a lookup by its name still finds something to
    // call.
    Model m = {
        {"C", [](auto& c) { c.calculator.C_Click(); }},
        {"CE", [](auto& c) { c.calculator.CE_Click(); }},
        {"back", [](auto& c) { c.calculator.back_Click(); }},
        {"equal", [](auto& c) { c.calculator.equal_Click(); }},
        {"Command1", [](auto&) {}},
        {"Command13", [](auto& c) { c.clipboard.copyDisplay(); }},
        {"Command14", [](auto& c) { c.clipboard.pasteDisplay(); }},
        {"btnSin", [](auto& c) { c.scientific.btnSin_Click(); }},
        {"btnCos", [](auto& c) { c.scientific.btnCos_Click(); }},
        {"btnTan", [](auto& c) { c.scientific.btnTan_Click(); }},
        {"command12", [](auto& c) { c.scientific.naturalLogarithm(); }},
        {"Command15", [](auto& c) { c.scientific.tenToThePower(); }},
        {"SqrNum", [](auto& c) { c.scientific.SqrNum_Click(); }},
        {"Factoral", [](auto& c) { c.scientific.Factoral_Click(); }},
        {"Command6", [](auto& c) { c.divisors.factorsToTape(); }},
        {"Command7", [](auto& c) { c.divisors.factorsToMemory(); }},
        {"Command2", [](auto& c) { c.statistics.average(); }},
        {"Command3", [](auto& c) { c.statistics.total(); }},
        {"Command10", [](auto& c) { c.statistics.sortAscending(); }},
        {"Command9", [](auto& c) { c.statistics.sortDescending(); }},
        {"Command11", [](auto& c) { c.memory.replaceSelected(); }},
        {"btnAdd", [](auto& c) { c.memory.btnAdd_Click(); }},
        {"btnRemove", [](auto& c) { c.memory.btnRemove_Click(); }},
        {"Command5", [](auto& c) { c.memory.removeAll(); }},
        {"Command16", [](auto& c) { c.memory.moveUp(); }},
        {"Command17", [](auto& c) { c.memory.moveDown(); }},
    };
    // Adds number(0) to number(20). The key is captured by value because the loop variable is gone
    // by the time the action runs.
    for (int key = 0; key <= 20; ++key)
      m[QStringLiteral("number(%1)").arg(key)] = [key](auto& c) { c.calculator.number_Click(key); };
    return m;
  }();
  return model;
}

// The buttons whose commands may change the memory list's entries or selection.
inline bool touchesTheMemoryList(const QString& button) {
  // A name outside this list answers false, so a button that comes to change the memory list has
  // to be added here as well as to the model. Command7 is here and Command6 is not, as one puts
  // factors in memory and the other on the tape.
  static const QStringList touching = {"Command7",  "Command9", "Command10", "Command11", "btnAdd",
                                       "btnRemove", "Command5", "Command16", "Command17"};
  return touching.contains(button);
}
