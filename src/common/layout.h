#pragma once
// Record layouts: the edit descriptors of the system's records, written as
// text ("(1X, I4, 3X, A20, 3X, F6.2)") and interpreted here, for writes and
// for formatted reads.
//
// Descriptors: Iw, Fw.d, Aw, A, nX, quoted text ('...' or "..."), "/", "$"
// and groups n(...); a repeat count may stand before I, F, A, "/" and a group.
// The outer parentheses may be left out. When a write has items left at the
// end of the layout, the record ends and the layout starts again at the last
// group of the outer level (or at its start when it has no group); a layout
// whose part started again holds no data descriptor cannot take the items left
// and is refused (LayoutError), as are empty groups and groups nested more
// than 16 deep.

#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/io_items.h"

namespace zorval {

// A layout that is not good text, or an item that does not fit its descriptor:
// a programming error, found by the tests of the code that uses the layout.
class LayoutError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

struct LayoutToken {
  enum class Kind : unsigned char { Int, Real, Text, Skip, Literal, Slash, Dollar };
  Kind kind;
  int width = 0;     // Iw, Fw.d, Aw (0: A without width), nX
  int decimals = 0;  // Fw.d
  std::string literal;
  bool isData() const { return kind == Kind::Int || kind == Kind::Real || kind == Kind::Text; }
};

// A parsed layout: its descriptors with the repeats unrolled.
struct Layout {
  std::vector<LayoutToken> tokens;
  std::size_t revertAt = 0;  // where the layout starts again when items remain
  bool hasData = false;
  bool revertHasData = false;  // the part from revertAt on holds a data descriptor

  static Layout parse(std::string_view text);  // throws LayoutError
};

// Parsed layouts by their text, so that each is parsed once.
class LayoutCache {
 public:
  const Layout& get(std::string_view text);

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Layout, Hash, std::equal_to<>> layouts_;
};

// The records a write makes; `keepOpen` when "$" leaves the last one open.
struct FormattedRecords {
  std::vector<std::string> records;
  bool keepOpen = false;
};

FormattedRecords formatRecords(const Layout& layout, std::span<const OutItem> items);

// Gives the records of a read one at a time: Ok with the next record, End when
// there is none, Error when it cannot be read.
using NextRecord = std::function<IoStatus(std::string& record)>;

// A formatted read. A record shorter than the layout reads as blanks; a field
// that does not hold a number of its kind is an Error; End when the records
// run out before the layout is done.
IoStatus readRecords(const Layout& layout, std::span<const InItem> items, const NextRecord& next);

// The fields themselves. A value that does not fit fills the field with "*",
// and so does a real that is no number (an infinity or NaN).
std::string formatInt(int64_t value, int width);
// Fw.d: rounded from the exact binary value, half away from zero; the zero
// before the point when there is room; "-0.00" for a negative that rounds to
// zero.
std::string formatFixed(double value, int width, int decimals);
// Gw.dEe with a scale factor of one for the E form, as list-directed writes
// show reals.
std::string formatGeneral(double value, int width, int decimals, int expDigits);
// Aw: the first w characters, or the text after w - length blanks.
std::string formatText(std::string_view text, int width);
// The same fields added at the end of a record being built.
void appendInt(std::string& out, int64_t value, int width);
void appendFixed(std::string& out, double value, int width, int decimals);
void appendText(std::string& out, std::string_view text, int width);

// The records of a write joined by "\n", for internal writes and tests. Parses
// the layout at each call; Units keeps a cache.
template <typename... T>
std::string format(std::string_view layout, const T&... items) {
  const OutItem list[] = {OutItem(items)..., OutItem(0)};
  FormattedRecords out = formatRecords(Layout::parse(layout), std::span<const OutItem>(list, sizeof...(T)));
  std::string joined;
  for (std::size_t i = 0; i < out.records.size(); ++i) {
    if (i > 0) joined += '\n';
    joined += out.records[i];
  }
  return joined;
}

}  // namespace zorval
