#include "common/message.h"

#include <QApplication>
#include <QMessageBox>

void ShowMessage(const Text& text) {
  QMessageBox box(QApplication::activeWindow());
  // With no active window the box has no parent, and Qt could take it for the last window.
  box.setAttribute(Qt::WA_QuitOnClose, false);
  box.setWindowTitle("Tuvokarn");
  // Messages quote what the user typed, and that may look like markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdU32String(text));
  box.addButton("OK", QMessageBox::AcceptRole);
  box.exec();
}
