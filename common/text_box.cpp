#include "common/text_box.h"

#include <QValidator>
#include <algorithm>

namespace {

bool IsLineBreak(QChar character) {
  return QStringView(u"\n\v\f\r\u0085\u2028\u2029").contains(character);
}

// Joins the lines with one blank. A break at either end just goes, so that a week key or a row
// copied together with its line end still works.
class LineJoiner : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& text, int& cursor) const override {
    const qsizetype after_cursor = text.size() - cursor;
    std::replace_if(text.begin(), text.end(), IsLineBreak, u'\n');
    text = text.split(u'\n', Qt::SkipEmptyParts).join(u' ');
    cursor = std::max(0, static_cast<int>(text.size() - after_cursor));
    return Acceptable;
  }
};

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) { setValidator(new LineJoiner(this)); }

Text TextOf(const TextBox* box) { return box->text().toStdU32String(); }
