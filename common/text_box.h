#pragma once

#include <QLineEdit>

#include "common/text.h"

// A box that holds one line whatever is pasted into it. QLineEdit itself keeps line breaks, and
// they would go on into the printout and the file names.
class TextBox : public QLineEdit {
 public:
  explicit TextBox(QWidget* parent);
};

Text TextOf(const TextBox* box);

// For text boxes and labels alike.
void SetText(auto* control, const Text& text) { control->setText(QString::fromStdU32String(text)); }
