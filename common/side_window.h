#pragma once

#include <QWidget>

// A window that shows in place of the main one for a single visit. Make it with new: it deletes
// itself when it is left, whether by "Tillbaka" or by the close control.
class SideWindow : public QWidget {
  Q_OBJECT

 signals:
  void Left();

 protected:
  SideWindow();

  void ReturnToMain();
  void closeEvent(QCloseEvent* event) override;
};
