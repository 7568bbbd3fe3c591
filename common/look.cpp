#include "common/look.h"

#include <QApplication>
#include <QFont>

void ApplyLook() {
  // The controls have fixed sizes, too small for the frames and check boxes of some desktop styles.
  QApplication::setStyle("Fusion");
  // A desktop's shared menu bar is made for submenus, and our entries have none.
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);

  QFont font(QStringList{"MS Sans Serif", "Liberation Sans"});
  font.setPointSizeF(8.25);
  // Full hinting would make the widths depend on the desktop's settings and the screen's scale.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  QApplication::setFont(font);

  // Liberation Sans is a little too wide for some labels. Their letters move closer, but blanks
  // keep their width, since blanks are what puts the column heads over their check boxes.
  constexpr double kTightening = 0.25;
  font.setLetterSpacing(QFont::AbsoluteSpacing, -kTightening);
  font.setWordSpacing(kTightening);
  QApplication::setFont(font, "QLabel");
}
