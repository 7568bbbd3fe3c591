/*
 * Writes the text file that the user prints, from heading to contact lines. The parts go into one
 * OutputFile in reading order and are saved at the end. Writing the coupons also works out their
 * cells and stores them in the coupon table, which the grading file is made from afterwards. The
 * other tables must therefore be complete before WriteCouponPrintout is called.
 */
#include "builder/printout.h"

#include "common/text_file.h"

namespace {

// A reserved name, which can never lead to a stranger's page.
constexpr auto ProgramPageAddress = U"https://tuvokarn.example/";

// True of the system table that comes with the program; tests/odds_test.cpp proves it.
// clang-format off
constexpr std::array GuaranteeTable = {
    U"7            -     2         1:1  100%",
    U"6            1     +         2:7   28%",
    U"6            -     3         0:7    0%",
    U"6            -     2         5:7   71%",
    U"5            1     +         6:21  28%",
    U"5            -     4         1:21   5%",
    U"5            -     3         8:21  38%",
    U"5            -     2         6:21  28%",
    U"4            1     +         8:35  23%",
    U"4            -     4         5:35  14%",
    U"4            -     3        16:35  46%",
    U"4            -     2         6:35  17%",
    U"3            1     +         8:35  23%",
    U"3            -     4         6:35  17%",
    U"3            -     3        16:35  46%",
    U"3            -     2         5:35  14%",
    U"2            1     +         6:21  28%",
    U"2            -     4         6:21  28%",
    U"2            -     3         8:21  38%",
    U"2            -     2         1:21   5%",
    U"1            1     +         2:7   28%",
    U"1            -     4         5:7   71%",
    U"0            -     4         1:1  100%",
};
// clang-format on

void WriteHeading(OutputFile& file, const WeekKey& key) {
  // "2010-07" gives the year "2010" and the week "07". The hyphen is dropped.
  file.WriteLine(U"Stryktipset ", FirstCharacters(key, 4), U" vecka ", LastCharacters(key, 2));
  file.WriteLine();
  file.WriteLine();
}

void WriteMatchList(OutputFile& file, const BuildTables& tables) {
  for (int match = 0; match < kMatchCount; ++match) {
    const Text& label = tables.match_labels[match];
    if (const auto place = FindSafeRow(tables.safe_rows, match)) {
      // This text and the one for U-signs below are both 16 characters long, so the signs line up
      // under each other when the labels are equally long. Change the two together.
      file.WriteLine(label, U"  Säkert tecken ", SafeSignOf(tables.safe_match_list[*place]));
    } else {
      file.WriteLine(label, U"  U-tecken      ", tables.u_signs[match]);
    }
  }
}

void WriteOdds(OutputFile& file) {
  file.WriteLine();
  file.WriteLine(U"Vi måste få in våra 6 säkra tecken samt 1-6 st fel i U-rad");
  // These figures sum up GuaranteeTable. Its rows with a 1 under 13 are those for 6 down to 1
  // wrong, with 28 % for 6, 5, 2 and 1 and 23 % for 4 and 3, and none of them has fewer than 2
  // under 12. A change in the table must be carried over here.
  file.WriteLine(U"för 23 % eller 28 % chans till 13 rätt men minst 2 st 12 rätt.");
  file.WriteLine();
  file.WriteLine();
  file.WriteLine(U"Täcknings- och garantitabell");
  file.WriteLine();
  file.WriteLine(U"FEL I       Antal rätt       Procent-");
  file.WriteLine(U"U-rad       13    12         chans ");
  file.WriteLine();
  for (const TextView line : GuaranteeTable) file.WriteLine(line);
  file.WriteLine(U" ");
  file.WriteLine(U"+ i tabellen markerar varierande antal.");
  file.WriteLine();
}

void WriteCoupon(OutputFile& file, int coupon, CompactLayout compact, BuildTables& tables) {
  file.WriteLine();
  if (compact == CompactLayout::kOn) {
    file.WriteLine(U"---- Talong ", coupon + 1, U" ----");
  } else {
    file.WriteLine(U"------------ Talong ", coupon + 1, U" ---------------");
  }
  for (int match = 0; match < kMatchCount; ++match) {
    // The call also stores the cell, which is why the tables are not const. Leaving out a line
    // would leave that cell as an earlier build set it, or empty.
    file.WriteLine(tables.match_labels[match], U"  ", ExpandCouponCell(tables, coupon, match));
  }
}

void WriteClosingLines(OutputFile& file, const Text& contact) {
  file.WriteLine(U" ");
  file.WriteLine(U"Reservation för ev. skriv fel.");
  file.WriteLine(U"Inlämnade stryktipskvitton gäller för vinstbevis.");
  file.WriteLine(U"För att ta del av stryktipskvitton, kontakta nedan person");
  // Must come right after the line that says "nedan person", just as the address must follow
  // "nedan länk".
  file.WriteLine(contact);
  file.WriteLine(U" ");
  file.WriteLine(U"Prova nedan länk om du är intresserad av Tuvokarn");
  file.WriteLine(ProgramPageAddress);
  file.WriteLine(U" ");
}

}  // namespace

bool WriteCouponPrintout(const WeekKey& key, const Text& contact, CompactLayout compact,
                         BuildTables& tables) {
  OutputFile file;
  WriteHeading(file, key);
  WriteMatchList(file, tables);
  WriteOdds(file);
  for (int coupon = 0; coupon < kCouponCount; ++coupon) WriteCoupon(file, coupon, compact, tables);
  WriteClosingLines(file, contact);
  // The coupon table is complete by now, whether or not the file can be saved.
  return file.SaveAs(CouponPrintout);
}
