/*
 * Measures the windows in the fonts they really use, to find texts that are cut or collide, and
 * compares the grid's controls with fixed places. TextArea gives the room of the text itself,
 * which can be smaller than its label, and ExpectWholeTexts applies it to a whole window.
 */
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "builder/m_info.h"
#include "grading/m_ratta.h"
#include "tests/support/entry.h"
#include "tests/support/windows.h"

namespace {

using Layout = InMainWindow;

// The room that a label's text takes, in its parent's coordinates.
QRect TextArea(const QLabel& label) {
  const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
  return label.fontMetrics().boundingRect(label.geometry(), flags, label.text().trimmed());
}

void ExpectWholeTexts(const QWidget& window) {
  // The style may change fonts when a widget is polished, and the windows made just for the test
  // are never shown.
  window.ensurePolished();
  const auto labels = window.findChildren<QLabel*>();
  ASSERT_FALSE(labels.empty());
  for (const QLabel* label : labels) {
    if (label->text().isEmpty()) continue;
    SCOPED_TRACE(label->text().toStdString());
    EXPECT_TRUE(label->geometry().contains(TextArea(*label)));
    for (const QLabel* other : labels) {
      // Labels may overlap as long as their texts do not.
      EXPECT_FALSE(other != label && TextArea(*label).intersects(TextArea(*other)));
    }
  }
  for (const QPushButton* button : window.findChildren<QPushButton*>()) {
    EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
  }
}

TEST_F(Layout, NoTextIsCutOrRunsIntoAnother) {
  // Brings up the highest price, 393660, so that its label is measured at its longest.
  Check("2026-52", "1X2S 1X2S 1X2S 1X2S 1X2S 1X2S 1U 1U 1U 1U 1U 1U 1U");
  ExpectWholeTexts(window_);
  ExpectWholeTexts(M_ratta());
  ExpectWholeTexts(M_info());
}

TEST_F(Layout, TheGridStandsInItsPlace) {
  const std::pair<const char*, QRect> twips[] = {
      {"Label6", {120, 2160, 255, 255}},   {"Label18", {120, 5040, 255, 255}},
      {"Text1", {360, 2160, 1815, 285}},   {"Text26", {2280, 5040, 1815, 285}},
      {"Check1", {4200, 2160, 255, 255}},  {"Check4", {5280, 2160, 255, 255}},
      {"Check7", {4440, 2400, 255, 255}},  {"Check41", {4680, 5040, 255, 255}},
      {"Check42", {5280, 2400, 255, 255}}, {"Check65", {5520, 5040, 255, 255}},
  };
  for (const auto& [name, place] : twips) {
    // At 96 dots an inch, 15 twips make one pixel. Text1 thus stands at 24, 144 and measures 121
    // by 19.
    EXPECT_EQ(Find(window_, name)->geometry(), QRect(place.topLeft() / 15, place.size() / 15))
        << name;
  }
  EXPECT_EQ(window_.centralWidget()->size(), QSize(5970, 6855) / 15);
}

}  // namespace
