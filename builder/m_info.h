#pragma once

#include <memory>

#include "common/side_window.h"

namespace Ui {
class M_info;
}

// The information window: fixed texts on how to enter a system and what it promises.
class M_info : public SideWindow {
  Q_OBJECT

 public:
  M_info();
  ~M_info() override;

 private:
  std::unique_ptr<Ui::M_info> ui_;
};
