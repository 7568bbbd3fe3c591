/*
 * Connects the information window's button to ReturnToMain, which closes the window and so brings
 * the main one back.
 */
#include "builder/m_info.h"

#include "ui_m_info.h"

M_info::M_info() : ui_(std::make_unique<Ui::M_info>()) {
  ui_->setupUi(this);
  ui_->Command1->setFocus();
  connect(ui_->Command1, &QPushButton::clicked, this, &M_info::ReturnToMain);
}

M_info::~M_info() = default;
