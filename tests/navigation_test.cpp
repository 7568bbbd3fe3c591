/*
 * Moves between the main window and its two side windows by mouse, keys and title bar, and checks
 * which windows are visible after each step. Choose opens a side window from the menu, and
 * OnlyWindow insists that it stands alone. The references they return must not be used once that
 * window has been closed, since it is then deleted.
 */
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "tests/support/entry.h"
#include "tests/support/windows.h"

namespace {

QWidgetList VisibleWindows() {
  QWidgetList windows = QApplication::topLevelWidgets();
  windows.removeIf([](const QWidget* window) { return !window->isVisible(); });
  return windows;
}

class Navigation : public InMainWindow {
 protected:
  void ClickMenu(const QString& entry) {
    QMenuBar* menu = window_.menuBar();
    // A menu bar entry has no widget of its own, so the click goes to its place on the bar.
    const QRect place = menu->actionGeometry(Find<QAction>(window_, entry));
    QTest::mouseClick(menu, Qt::LeftButton, {}, place.center());
  }

  static QWidget& OnlyWindow() {
    // Lets pending events run first, so that windows about to open or close have done so.
    QApplication::processEvents();
    const QWidgetList windows = VisibleWindows();
    // Throws because there is no window to return, and gtest's ASSERT macros work only in
    // functions that return void.
    if (windows.size() != 1) throw std::runtime_error("not exactly one window");
    EXPECT_TRUE(QTest::qWaitForWindowActive(windows.front()));
    return *windows.front();
  }

  QWidget& Choose(const QString& entry) {
    ClickMenu(entry);
    return OnlyWindow();
  }
};

TEST_F(Navigation, EitherWayOutOfEitherWindowBringsTheMainWindowBackAsItWas) {
  Check("2026-52", kPlainEntry);
  const struct {
    QString entry;
    QString title;
    QStringList focus_order;
  } visits[] = {
      {"M_rattar", "Rätta", {"Command1", "Text1", "Command2", "List1", "rattrad"}},
      {"M_info1", "Information", {"Command1", "Picture1", "Picture2"}},
  };
  for (const auto& [entry, title, focus_order] : visits) {
    for (const bool by_button : {true, false}) {
      // Turns null when the window is deleted, which the last check of the loop waits for.
      const QPointer<QWidget> side = &Choose(entry);
      EXPECT_EQ(side->windowTitle(), title);
      EXPECT_EQ(FocusRound(*side), focus_order);
      if (by_button) {
        Press(*side, "Command1");
      } else {
        // Closes it as the title bar would, not through the window's own button.
        side->windowHandle()->close();
      }
      EXPECT_EQ(VisibleWindows(), QWidgetList{&window_});
      EXPECT_EQ(Shown(window_, "vecka"), "2026-52");
      EXPECT_EQ(PriceOnOffer(), "540");
      EXPECT_TRUE(QTest::qWaitFor([&] { return side.isNull(); }));
    }
  }
}

TEST_F(Navigation, AWeekJustBuiltCanBeGradedAndTheNextVisitStartsAfresh) {
  Build("2026-52", kExpectedEntry);
  const QWidget& first = Choose("M_rattar");
  Paste(first, "Text1", "2026-52");
  Paste(first, "rattrad", "1XX1221122X21");
  Press(first, "Command2");
  EXPECT_EQ(Shown(first, "ant_12"), "2");
  Press(first, "Command1");

  const QWidget& second = Choose("M_rattar");
  // The new window shows nothing of the first visit.
  for (const char* name : {"Text1", "rattrad", "ant_12"}) EXPECT_EQ(Shown(second, name), "");
  Press(second, "Command1");
}

TEST_F(Navigation, ADoubleClickOpensOneWindow) {
  ClickMenu("M_rattar");
  // Sent before OnlyWindow runs the events; a second side window would make it throw.
  ClickMenu("M_rattar");
  Press(OnlyWindow(), "Command1");
  EXPECT_EQ(&OnlyWindow(), &window_);
}

TEST_F(Navigation, TheFocusComesBackAfterAChoiceByArrowKeys) {
  Find(window_, "Text3")->setFocus();
  for (const Qt::Key key : {Qt::Key_Alt, Qt::Key_Right, Qt::Key_Return}) {
    // Goes to the window rather than to one widget, since Alt moves the focus to the menu bar.
    QTest::keyClick(window_.windowHandle(), key);
  }
  Press(OnlyWindow(), "Command1");
  EXPECT_EQ(OnlyWindow().focusWidget(), Find(window_, "Text3"));
}

TEST_F(Navigation, AnsweringAMessageDoesNotEndTheProgram) {
  const QWidget& grading = Choose("M_rattar");
  constexpr int kStillRunning = 7;
  QTimer user;
  QTimer afterwards;
  user.callOnTimeout([&] {
    // The timer would otherwise fire again while the message is open, because its event loop runs
    // timers too.
    user.stop();
    QApplication::setActiveWindow(nullptr);  // as on a display with no window manager
    EXPECT_EQ(Press(grading, "Command2").size(), 1);
    afterwards.start();
  });
  afterwards.callOnTimeout([] { QApplication::exit(kStillRunning); });
  user.start();
  // If closing the message counted as closing the last window, exec would return 0 before the
  // second timer could fire. The 7 proves that the loop was still running.
  EXPECT_EQ(QApplication::exec(), kStillRunning);
  Press(grading, "Command1");
}

TEST_F(Navigation, TheInformationWindowFindsItsPicture) {
  const QWidget& info = Choose("M_info1");
  for (const char* name : {"Picture1", "Picture2"}) {
    // A picture that was not found would leave an empty pixmap of size 0 by 0.
    EXPECT_EQ(Find<QLabel>(info, name)->pixmap().size(), QSize(57, 21));
  }
  Press(info, "Command1");
}

}  // namespace
