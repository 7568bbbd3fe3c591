/*
 * Follows two coupons from the system table's codes to the signs they play. The safe matches are
 * collected, the table is read and the U-signs are set before the cells are expanded.
 */
#include "builder/coupons.h"

#include "builder/system_table.h"
#include "tests/support/entry.h"
#include "tests/support/files.h"

namespace {

using Coupons = InEmptyFolder;

TEST_F(Coupons, TheTablesCodesGoToTheOpenMatchesAndAreReadAgainstTheirUSigns) {
  // Seven codes for each coupon: 21 fill coupons 0 to 2, the two mixed rows are coupons 3 and 4,
  // and 77 fill the other eleven.
  WriteBytes("gr70540.txt", Repeated("1\r\n", 21) + "1,X2,X2,X2,1X2,1X,12\r\n" +
                                "X,2,x2,2X,21,,1\r\n" + Repeated("1,", 77) + "never read");
  const SignGrid grid = GridOf("1S 1U X2S XU 2S 2U 1S 1U 1X2S XU 2U XU 12S");
  BuildTables tables;
  tables.safe_match_list = CollectSafeMatches(grid);
  ASSERT_EQ(ReadSystemTable(tables), std::nullopt);
  SetUSigns(grid, tables.u_signs);
  for (const int coupon : {3, 4}) {
    for (int match = 0; match < kMatchCount; ++match) ExpandCouponCell(tables, coupon, match);
  }

  EXPECT_EQ(tables.safe_match_list,
            (SafeMatchList{U" 1:1", U" 3:X2", U" 5:2", U" 7:1", U" 9:1X2", U" 13:12"}));
  EXPECT_EQ(tables.safe_rows, (SafeRows{0, 2, 4, 6, 8, 12}));
  // Code X2 plays the two signs that are not the U-sign: 12 on match 4 (X), 1X on match 6 (2), X2
  // on match 8 (1).
  EXPECT_EQ(tables.coupon_table[3], (Coupon{U"1", U"1", U"X2", U"12", U"2", U"1X", U"1", U"X2",
                                            U"1X2", U"1X2", U"1X", U"12", U"12"}));
  // What is not one of the four codes stands for the U-sign.
  EXPECT_EQ(tables.coupon_table[4], (Coupon{U"1", U"1", U"X2", U"X", U"2", U"2", U"1", U"1", U"1X2",
                                            U"X", U"2", U"X", U"12"}));
}

}  // namespace
