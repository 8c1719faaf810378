#pragma once
// Free-form records: values separated by blanks, commas or TABs.
//
// Reading: a read takes its values from as many records as it needs; an empty
// record is passed over; "/" ends the read and leaves the remaining targets as
// they were; two commas in a row (or "r*" with nothing after it) leave a target
// as it was; "r*value" stands for r copies of the value; a text is taken up
// to the next separator, or between quotes ('...' or "...", a doubled quote
// standing for itself). The rest of the last record is passed over.
//
// Writing: the record begins with one blank; integers take 12 columns and
// reals in single precision 15 (1PG15.7E2; double precision 1PG24.15E3),
// right-aligned with their leading blanks; a text is written as it is, after
// one blank when it follows a number. A write with no items is an empty record.

#include <span>
#include <string>
#include <string_view>

#include "common/io_items.h"
#include "common/layout.h"

namespace zorval {

std::string formatFree(std::span<const OutItem> items);

// How a comma between two digits of a real is read: a separator (as typed at
// the keyboard) or, in the data files, a decimal point ("55,00" is 55.00).
// An integer target always takes the comma as a separator.
enum class DecimalComma { Separator, Point };

// End when the records run out before every target has a value; Error for a
// value that does not read as its target's kind.
IoStatus readFreeRecords(std::span<const InItem> items, const NextRecord& next,
                         DecimalComma comma = DecimalComma::Separator);
// The same from one record, read where it lies: End when it holds too few values.
IoStatus readFreeRecord(std::span<const InItem> items, std::string_view record,
                        DecimalComma comma = DecimalComma::Separator);

}  // namespace zorval
