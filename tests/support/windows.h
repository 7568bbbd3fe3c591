#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "builder/huvud.h"
#include "tests/support/files.h"

// Tests use the windows as a user does: by clicks and keys, answering the real message boxes.

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

template <typename Control = QWidget>
Control* Find(const QWidget& window, const QString& name) {
  auto* control = window.findChild<Control*>(name);
  if (control == nullptr) throw std::runtime_error("no control " + name.toStdString());
  return control;
}

void ShowAndActivate(QWidget& window);

QString Shown(const QWidget& window, const QString& name);

// Replaces what the box holds.
void Paste(const QWidget& window, const QString& name, const QString& text);

// Clicks a button and gives the messages that follow. `meanwhile` runs while each one is open.
QStringList Press(const QWidget& window, const QString& name,
                  const std::function<void()>& meanwhile = {});

// The names of the controls that Tab visits in one round, from the one that has the focus.
QStringList FocusRound(const QWidget& window);

// Runs a test with the main window on screen, in a folder that holds only the system table.
class InMainWindow : public InEmptyFolder {
 protected:
  InMainWindow();

  // Clicks the check boxes, found by where they stand, until they show the entry.
  void Mark(const std::string& entry);

  // Enters a week and presses "Kostnad + Kontroll".
  QStringList Check(const QString& key, const std::string& entry);

  // The same for an entry that passes, and then the build button.
  QStringList Build(const QString& key, const std::string& entry);

  // The price when it, "Kronor" and the build button all show, and "" when none of them does.
  QString PriceOnOffer();

  Huvud window_;
};
