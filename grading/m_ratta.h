#pragma once

#include <memory>

#include "common/coupon_table.h"
#include "common/side_window.h"
#include "grading/hits.h"

namespace Ui {
class M_ratta;
}

// The grading window: holds the coupons in a week's grading file against the correct row.
class M_ratta : public SideWindow {
  Q_OBJECT

 public:
  M_ratta();
  ~M_ratta() override;

 private:
  void GradeWeek();
  void ShowGradingResult();

  std::unique_ptr<Ui::M_ratta> ui_;
  CouponTable coupon_table_;
  HitCounts hit_counts_{};
};
