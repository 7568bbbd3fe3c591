/*
 * Reads the system file and merges it with the safe matches into one coded table for all coupons
 * and matches.
 */
#include "builder/system_table.h"

#include <algorithm>

#include "common/text_file.h"

std::optional<Text> ReadSystemTable(BuildTables& tables) {
  const Text name = SystemTableFile;
  auto file = InputFile::Open(name);
  if (!file) return U"Filen " + name + U" saknas eller går inte att läsa.";

  std::ranges::transform(tables.safe_match_list, tables.safe_rows.begin(), SafeRowOf);
  for (auto& coupon : tables.coded_coupon_table) {
    for (int match = 0; match < kMatchCount; ++match) {
      // The file has 7 codes a coupon, 16 * 7 = 112 in all. Reading one for a safe match would
      // shift every code after it.
      if (const auto place = FindSafeRow(tables.safe_rows, match)) {
        coupon[match] = SafeSignOf(tables.safe_match_list[*place]);
      } else if (const auto code = file->ReadField()) {
        coupon[match] = *code;
      } else {
        return U"Filen " + name + U" tar slut för tidigt.";
      }
    }
  }
  return std::nullopt;
}
