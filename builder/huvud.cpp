/*
 * Builds the main window and leads the user from entry to files. CheckAndPrice copies the check
 * boxes into sign_grid_ and shows the build button only when the marks and signs pass. BuildSystem
 * then works from that copy, but reads the week, the team names and the contact from their boxes
 * as they stand at that moment. It fills tables_ stage by stage and writes the printout before the
 * grading file. The two menu windows take the place of this one, which shows again when they are
 * left.
 */
#include "builder/huvud.h"

#include <QApplication>
#include <QCheckBox>
#include <QLayout>
#include <QWindow>

#include "builder/check.h"
#include "builder/m_info.h"
#include "builder/printout.h"
#include "builder/system_table.h"
#include "common/grading_file.h"
#include "common/message.h"
#include "common/text_box.h"
#include "common/today.h"
#include "grading/m_ratta.h"
#include "ui_huvud.h"

namespace {

// Set here because a layout file holds whole points only.
constexpr double kHeadingPoints = 13.5;

// The grid, in pixels. Its controls are taller than a row, so neighbours overlap a little.
constexpr int kGridTop = 144;
constexpr int kRowHeight = 16;
constexpr int kNumberLeft = 8;
constexpr int kHomeLeft = 24;
constexpr int kAwayLeft = 152;
// The wider step from 312 to 352 sets the S and U boxes apart from the three signs.
constexpr std::array<int, kColumnCount> kMarkLefts = {280, 296, 312, 352, 368};
constexpr QSize kTeamSize(121, 19);
constexpr QSize kSquareSize(17, 17);

// The boxes are numbered in focus order: all five of match 1, then the signs of matches 2 to 13,
// then the S and U of those.
int CheckBoxNumber(int match_number, int column) {
  // Match 1 has 1 to 5. The signs run from 3 * 2 + 0 = 6 to 3 * 13 + 2 = 41, and S and U from 2 *
  // 2 + 38 = 42 to 2 * 13 + 38 + 1 = 65, so no number is used twice or left out.
  if (match_number == 1) return 1 + column;
  if (column < kColumnS) return 3 * match_number + column;
  return 2 * match_number + 38 + (column - kColumnS);
}

QString NameOf(const char* kind, int number) { return kind + QString::number(number); }

// The parent owns the control and deletes it, so callers may keep the plain pointer.
template <typename Control>
Control* AddControl(QWidget* parent, const QString& name, QPoint place, QSize size) {
  auto* control = new Control(parent);
  control->setObjectName(name);
  control->setGeometry({place, size});
  return control;
}

}  // namespace

Huvud::Huvud() : ui_(std::make_unique<Ui::Huvud>()) {
  ui_->setupUi(this);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  QFont heading = ui_->Label1->font();
  heading.setPointSizeF(kHeadingPoints);
  ui_->Label1->setFont(heading);
  for (int match = 0; match < kMatchCount; ++match) AddGridRow(match);
  // Must follow the loop above, because it looks up the check boxes by the names given there.
  SetFocusOrder();
  SetPriceAndBuildButtonVisible(false);

  connect(ui_->Command1, &QPushButton::clicked, this, &Huvud::BuildSystem);
  connect(ui_->Command2, &QPushButton::clicked, this, &Huvud::ClearTeamNames);
  connect(ui_->Command3, &QPushButton::clicked, this, &Huvud::CheckAndPrice);
  connect(ui_->M_avsluta, &QAction::triggered, this, &Huvud::QuitProgram);
  // Queued, so that the menu bar has handed the focus back before the window hides.
  connect(ui_->M_rattar, &QAction::triggered, this, &Huvud::ShowGradingWindow,
          Qt::QueuedConnection);
  connect(ui_->M_info1, &QAction::triggered, this, &Huvud::ShowInformationWindow,
          Qt::QueuedConnection);
}

// Defined here, where Ui::Huvud is complete, as the unique_ptr must be able to delete it.
Huvud::~Huvud() = default;

void Huvud::AddGridRow(int match) {
  QWidget* area = ui_->client_area;
  const int number = match + 1;
  const int top = kGridTop + kRowHeight * match;
  // Only the match number is filled in here. "%2" stays open for the name of each control.
  const QString spoken = QString("Match %1, %2").arg(number);

  auto* label =
      AddControl<QLabel>(area, NameOf("Label", number + 5), {kNumberLeft, top}, kSquareSize);
  label->setNum(number);
  label->setAlignment(Qt::AlignCenter);

  GridRow& row = rows_[match];
  row.home = AddControl<TextBox>(area, NameOf("Text", 2 * number - 1), {kHomeLeft, top}, kTeamSize);
  row.away = AddControl<TextBox>(area, NameOf("Text", 2 * number), {kAwayLeft, top}, kTeamSize);
  row.home->setAccessibleName(spoken.arg("hemmalag"));
  row.away->setAccessibleName(spoken.arg("bortalag"));
  // Lifts the text, so that the next row does not cover the tails of g and j.
  for (TextBox* box : {row.home, row.away}) box->setTextMargins(0, 0, 0, 2);

  constexpr std::array kSpokenColumns = {"tecken 1", "tecken X", "tecken 2", "säker match",
                                         "U-match"};
  for (int column = 0; column < kColumnCount; ++column) {
    row.marks[column] = AddControl<QCheckBox>(area, NameOf("Check", CheckBoxNumber(number, column)),
                                              {kMarkLefts[column], top}, kSquareSize);
    row.marks[column]->setAccessibleName(spoken.arg(kSpokenColumns[column]));
  }
}

void Huvud::SetFocusOrder() {
  QWidgetList order = {ui_->Command1};
  for (const GridRow& row : rows_) order << row.home << row.away;
  order << ui_->Command2;
  // Goes by box number and not by grid position, so CheckBoxNumber alone decides the order. Its
  // numbers must run from 1 to 65 without a gap, or a null pointer ends up in the chain.
  for (int number = 1; number <= kMatchCount * kColumnCount; ++number) {
    order << findChild<QCheckBox*>(NameOf("Check", number));
  }
  order << ui_->Command3 << ui_->T_anvandare << ui_->vecka;

  for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  // The chain begins with the build button, which is hidden at the start, so the cursor is put in
  // the first team name.
  rows_.front().home->setFocus();
}

void Huvud::ClearTeamNames() {
  for (const GridRow& row : rows_) {
    row.home->clear();
    row.away->clear();
  }
}

void Huvud::CheckAndPrice() {
  // Comes before anything is changed, so a bad week leaves the last price together with the grid
  // it was worked out from.
  if (const auto message = CheckWeekKey(TextOf(ui_->vecka))) return ShowMessage(*message);
  // Hidden before the grid is refilled, so that an old price or the build button cannot stay on
  // screen beside new marks when a check below fails.
  SetPriceAndBuildButtonVisible(false);
  FillSignGrid();
  if (const auto message = CheckMarkCounts(sign_grid_)) return ShowMessage(*message);
  PriceAndCheckSigns();
}

void Huvud::BuildSystem() {
  // The list must be new before the system table is read, because the safe rows are worked out
  // from it.
  tables_.safe_match_list = CollectSafeMatches(sign_grid_);
  ApplyDefaultContactName();
  if (const auto message = ReadSystemTable(tables_)) return ShowMessage(*message);
  const CompactLayout compact = FormMatchLabels(TypedTeamNames(), tables_.match_labels);
  SetUSigns(sign_grid_, tables_.u_signs);

  const WeekKey key = TextOf(ui_->vecka);
  if (!WriteCouponPrintout(key, TextOf(ui_->T_anvandare), compact, tables_)) {
    return ShowMessage(U"Kunde inte spara " + Text(CouponPrintout) + U".");
  }
  ShowMessage(U"Har sparat " + Text(CouponPrintout) + U" klart.");

  const Text name = GradingFileName(key);
  // The coupon table is filled while the printout is written, so this cannot move ahead of it.
  if (!WriteGradingFile(name, tables_.coupon_table)) {
    return ShowMessage(U"Kunde inte spara rättningsfilen " + name);
  }
  ShowMessage(U"Har också sparat rättningsfilen " + name);
}

void Huvud::QuitProgram() { QApplication::quit(); }

void Huvud::ShowGradingWindow() { GiveWayTo<M_ratta>(); }

void Huvud::ShowInformationWindow() { GiveWayTo<M_info>(); }

// The button is the only way to BuildSystem, so hiding it keeps the user from building on a grid
// that has not passed.
void Huvud::SetPriceAndBuildButtonVisible(bool visible) {
  ui_->kost_sim->setVisible(visible);
  ui_->Label3->setVisible(visible);
  ui_->Command1->setVisible(visible);
}

void Huvud::FillSignGrid() {
  for (int match = 0; match < kMatchCount; ++match) {
    for (int column = 0; column < kColumnCount; ++column) {
      const bool marked = rows_[match].marks[column]->isChecked();
      // Unmarked cells are written too, which clears what an earlier check left there.
      sign_grid_[match][column] = marked ? kColumnLetters[column] : U"";
    }
  }
}

void Huvud::PriceAndCheckSigns() {
  // Set even when the signs turn out wrong, but it stays hidden until they pass.
  SetText(ui_->kost_sim, PlainNumberText(Price(sign_grid_)));
  if (const auto message = CheckSigns(sign_grid_)) return ShowMessage(*message);
  SetPriceAndBuildButtonVisible(true);
}

void Huvud::ApplyDefaultContactName() {
  if (TextOf(ui_->T_anvandare).empty()) {
    // The text is put in the box itself, so later builds find it there and keep it until the user
    // changes it.
    SetText(ui_->T_anvandare, U"som tyvärr inte har registrerat sig. " + TodayText());
  }
}

TeamNames Huvud::TypedTeamNames() const {
  TeamNames names;
  for (int match = 0; match < kMatchCount; ++match) {
    names[match] = {TextOf(rows_[match].home), TextOf(rows_[match].away)};
  }
  return names;
}

// Both uses are in this source file, so the template needs no definition in the header.
template <typename Window>
void Huvud::GiveWayTo() {
  if (isHidden()) return;  // the second click of a double click

  // A position that has been set, even to itself, is kept when the window shows again.
  windowHandle()->setPosition(windowHandle()->position());
  hide();

  // Has no parent and is not kept, since a SideWindow deletes itself on closing. Its Left signal
  // is what brings this window back.
  auto* window = new Window;
  connect(window, &SideWindow::Left, this, &Huvud::show);
  window->show();
}
