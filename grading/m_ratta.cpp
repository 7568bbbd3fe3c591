/*
 * Each press of Command2 checks the row, reads the week's file, counts the hits and shows them.
 * The first step that fails shows its message and ends the run, so the tallies still show the last
 * grading that went through.
 */
#include "grading/m_ratta.h"

#include "common/grading_file.h"
#include "common/message.h"
#include "common/text_box.h"
#include "ui_m_ratta.h"

M_ratta::M_ratta() : ui_(std::make_unique<Ui::M_ratta>()) {
  ui_->setupUi(this);
  ui_->Command1->setFocus();
  connect(ui_->Command1, &QPushButton::clicked, this, &M_ratta::ReturnToMain);
  connect(ui_->Command2, &QPushButton::clicked, this, &M_ratta::GradeWeek);
}

// Stands here because unique_ptr needs the complete Ui::M_ratta to destroy it.
M_ratta::~M_ratta() = default;

void M_ratta::GradeWeek() {
  // Comes before the checks, so that no old list stays beside a message.
  ui_->List1->clear();
  if (const auto message = CheckRow(TextOf(ui_->rattrad))) return ShowMessage(*message);
  const Text row = NormaliseRow(TextOf(ui_->rattrad));
  SetText(ui_->rattrad, row);

  const WeekKey key = TextOf(ui_->Text1);
  if (!ReadGradingFile(GradingFileName(key), coupon_table_)) {
    return ShowMessage(U"Du har ingen fil som kan refereras mot ditt valda datum " + key +
                       U". Ange rätt datum och prova om eller tillbaka och avsluta.");
  }
  hit_counts_ = CountHits(row, coupon_table_);
  ShowGradingResult();
}

void M_ratta::ShowGradingResult() {
  SetText(ui_->ant_10, PlainNumberText(Tally(hit_counts_, 10)));
  SetText(ui_->ant_11, PlainNumberText(Tally(hit_counts_, 11)));
  SetText(ui_->ant_12, PlainNumberText(Tally(hit_counts_, 12)));
  SetText(ui_->ant_13, PlainNumberText(Tally(hit_counts_, 13)));
  for (int coupon = 0; coupon < kCouponCount; ++coupon) {
    ui_->List1->addItem(QString::fromStdU32String(ResultLine(coupon, hit_counts_[coupon])));
  }
}
