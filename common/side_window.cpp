#include "common/side_window.h"

SideWindow::SideWindow() {
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_QuitOnClose, false);
}

void SideWindow::ReturnToMain() { close(); }

void SideWindow::closeEvent(QCloseEvent* /*event*/) {
  // Qt would hide it only afterwards, and two windows would show for a moment.
  hide();
  emit Left();
}
