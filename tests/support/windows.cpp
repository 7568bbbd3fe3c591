/*
 * Drives the windows with simulated clicks and keys and reads back what they show. Controls are
 * found by object name, except the check boxes, which are found by position. The steps build on
 * each other: Build calls Check, which pastes the week, marks the grid and presses a button. Press
 * answers the message boxes that come up meanwhile and returns their texts.
 */
#include "tests/support/windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "tests/support/entry.h"

namespace {

void Answer(const QMessageBox& box) {
  EXPECT_EQ(box.windowTitle(), "Tuvokarn");
  EXPECT_EQ(box.textFormat(), Qt::PlainText);
  EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
  ASSERT_EQ(box.buttons().size(), 1);
  EXPECT_EQ(box.buttons().front()->text(), "OK");
  QTest::mouseClick(box.buttons().front(), Qt::LeftButton);
}

}  // namespace

void ShowAndActivate(QWidget& window) {
  window.show();
  // Key clicks and focus need an active window, so wait until it is one.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

QString Shown(const QWidget& window, const QString& name) {
  // Reading the property serves labels, line edits and buttons alike.
  return Find(window, name)->property("text").toString();
}

void Paste(const QWidget& window, const QString& name, const QString& text) {
  auto* box = Find<QLineEdit>(window, name);
  // Pasting inserts at the cursor, so the old text has to go first.
  box->clear();
  QApplication::clipboard()->setText(text);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

QStringList Press(const QWidget& window, const QString& name,
                  const std::function<void()>& meanwhile) {
  QStringList messages;
  QTimer user;
  // A modal box keeps the click below from returning. This timer still fires in the box's own
  // event loop, notes the text and closes the box, one box after another.
  user.callOnTimeout([&] {
    if (const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      messages << box->text();
      if (meanwhile) meanwhile();
      Answer(*box);
    }
  });
  // With no interval set it fires whenever the event loop is idle, and it must run before the
  // click.
  user.start();
  QWidget* button = Find(window, name);
  EXPECT_TRUE(button->isVisible()) << name.toStdString();
  QTest::mouseClick(button, Qt::LeftButton);
  return messages;
}

QStringList FocusRound(const QWidget& window) {
  QStringList names;
  // The round ends at the first name met twice, which is not added again.
  while (!names.contains(window.focusWidget()->objectName())) {
    names << window.focusWidget()->objectName();
    QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
  }
  return names;
}

InMainWindow::InMainWindow() {
  // The base class has already moved to the empty folder, so the copy lands there. The window
  // itself is constructed before this line runs.
  std::filesystem::copy_file(kShippedTable, "gr70540.txt");
  ShowAndActivate(window_);
}

void InMainWindow::Mark(const std::string& entry) {
  constexpr std::array kMiddles = {287, 303, 319, 359, 375};
  const SignGrid grid = GridOf(entry);
  for (int match = 0; match < kMatchCount; ++match) {
    for (int column = 0; column < kColumnCount; ++column) {
      // Match 2 in column 3, counted from zero, is at x 359 and y 152 + 32 = 184.
      const QPoint place(kMiddles[column], 152 + 16 * match);
      auto* box = qobject_cast<QCheckBox*>(window_.centralWidget()->childAt(place));
      ASSERT_NE(box, nullptr);
      const bool wanted = !grid[match][column].empty();
      // A click toggles, so only boxes that differ are clicked, and marks from an earlier entry
      // are cleared too.
      if (box->isChecked() != wanted) QTest::mouseClick(box, Qt::LeftButton);
    }
  }
}

QStringList InMainWindow::Check(const QString& key, const std::string& entry) {
  Paste(window_, "vecka", key);
  Mark(entry);
  return Press(window_, "Command3");
}

QStringList InMainWindow::Build(const QString& key, const std::string& entry) {
  EXPECT_EQ(Check(key, entry), QStringList{});
  return Press(window_, "Command1");
}

QString InMainWindow::PriceOnOffer() {
  const bool visible = Find(window_, "kost_sim")->isVisible();
  // The price, its label and the build button must show or hide together.
  EXPECT_EQ(Find(window_, "Label3")->isVisible(), visible);
  EXPECT_EQ(Find(window_, "Command1")->isVisible(), visible);
  return visible ? Shown(window_, "kost_sim") : "";
}
