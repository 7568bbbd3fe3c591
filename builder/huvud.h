#pragma once

#include <QMainWindow>
#include <array>
#include <memory>

#include "builder/coupons.h"
#include "builder/sign_grid.h"

class QCheckBox;
class TextBox;

namespace Ui {
class Huvud;
}

// The main window: takes a week's entry, has it checked, priced and built, and opens the other two
// windows. It lives as long as the program and is only hidden while one of them shows.
class Huvud : public QMainWindow {
  Q_OBJECT

 public:
  Huvud();
  ~Huvud() override;

 private:
  struct GridRow {
    TextBox* home;
    TextBox* away;
    std::array<QCheckBox*, kColumnCount> marks;
  };

  void AddGridRow(int match);
  void SetFocusOrder();

  // Handlers.
  void ClearTeamNames();
  void CheckAndPrice();
  void BuildSystem();
  static void QuitProgram();
  void ShowGradingWindow();
  void ShowInformationWindow();

  // Their stages, as far as those touch the controls.
  void SetPriceAndBuildButtonVisible(bool visible);
  void FillSignGrid();
  void PriceAndCheckSigns();
  void ApplyDefaultContactName();
  [[nodiscard]] TeamNames TypedTeamNames() const;
  template <typename Window>
  void GiveWayTo();

  std::unique_ptr<Ui::Huvud> ui_;
  std::array<GridRow, kMatchCount> rows_{};
  SignGrid sign_grid_;
  BuildTables tables_;
};
