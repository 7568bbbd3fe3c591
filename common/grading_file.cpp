/*
 * Saves and loads the finished coupons as 16 * 13 = 208 cells. The file has no labels, so both
 * loops must run in the same order.
 */
#include "common/grading_file.h"

#include "common/text_file.h"

// "2010-07" gives "rat2010-07.txt".
Text GradingFileName(const WeekKey& key) { return U"rat" + key + U".txt"; }

bool WriteGradingFile(const Text& name, const CouponTable& table) {
  OutputFile file;
  for (const Coupon& coupon : table) {
    for (const SignCell& cell : coupon) file.WriteLine(cell);
  }
  return file.SaveAs(name);
}

bool ReadGradingFile(const Text& name, CouponTable& table) {
  auto file = InputFile::Open(name);
  if (!file) return false;
  for (Coupon& coupon : table) {
    for (SignCell& cell : coupon) {
      const auto field = file->ReadField();
      if (!field) return false;
      cell = *field;
    }
  }
  return true;
}
