#include "common/layout.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "common/numparse.h"

namespace zorval {

// --- Parsing -------------------------------------------------------------------------

namespace {

constexpr int kMaxCount = 10000;  // widths and repeats beyond this are typing errors
// Groups are parsed by recursion: a layout nested deeper than any record needs
// is refused before it can exhaust the stack.
constexpr int kMaxGroupDepth = 16;

LayoutToken makeToken(LayoutToken::Kind kind, int width = 0, int decimals = 0, std::string literal = {}) {
  LayoutToken t{kind, width, decimals, std::move(literal)};
  return t;
}

struct Node {
  LayoutToken token = makeToken(LayoutToken::Kind::Slash);
  int repeat = 1;
  bool group = false;
  std::vector<Node> children;
};

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  std::vector<Node> parseTop() {
    std::vector<Node> nodes = parseList(false);
    return nodes;
  }

  [[noreturn]] void fail(const std::string& why) const {
    throw LayoutError("bad record layout \"" + std::string(s_) + "\": " + why + " at column " +
                      std::to_string(i_ + 1));
  }

 private:
  bool atEnd() const { return i_ >= s_.size(); }
  char peek() const { return s_[i_]; }
  void skipBlanks() {
    while (!atEnd() && (peek() == ' ' || peek() == '\t')) ++i_;
  }
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  // A number of digits, or -1 when none stands here.
  int number() {
    if (atEnd() || !isDigit(peek())) return -1;
    long v = 0;
    while (!atEnd() && isDigit(peek())) {
      v = v * 10 + (peek() - '0');
      if (v > kMaxCount) fail("number too large");
      ++i_;
    }
    return static_cast<int>(v);
  }

  std::vector<Node> parseList(bool nested) {
    std::vector<Node> nodes;
    bool needSeparator = false;
    for (;;) {
      skipBlanks();
      if (atEnd()) {
        if (nested) fail("missing \")\"");
        return nodes;
      }
      char c = peek();
      if (c == ',') {
        ++i_;
        needSeparator = false;
        continue;
      }
      if (c == ')') {
        if (!nested) fail("\")\" without \"(\"");
        ++i_;
        return nodes;
      }
      // "/", "$" and quoted texts stand without commas around them; other
      // descriptors need one.
      bool selfSeparated = c == '/' || c == '$' || c == '\'' || c == '"';
      if (needSeparator && !selfSeparated) fail("missing comma");
      Node node;
      int count = number();
      if (count == 0) fail("a count of 0");
      skipBlanks();
      if (atEnd()) fail("count without descriptor");
      c = peek();
      needSeparator = true;
      switch (c) {
        case '(':
          ++i_;
          if (depth_ == kMaxGroupDepth) fail("groups nested deeper than " + std::to_string(kMaxGroupDepth));
          node.group = true;
          node.repeat = count < 0 ? 1 : count;
          ++depth_;
          node.children = parseList(true);
          --depth_;
          // An empty group repeated makes no record but would be walked
          // through as often as its counts multiply.
          if (node.children.empty()) fail("an empty group");
          break;
        case '\'':
        case '"':
          if (count >= 0) fail("count before a quoted text");
          node.token = makeToken(LayoutToken::Kind::Literal, 0, 0, quoted(c));
          needSeparator = false;
          break;
        case '/':
          ++i_;
          node.token = makeToken(LayoutToken::Kind::Slash);
          node.repeat = count < 0 ? 1 : count;
          needSeparator = false;
          break;
        case '$':
          if (count >= 0) fail("count before \"$\"");
          ++i_;
          node.token = makeToken(LayoutToken::Kind::Dollar);
          needSeparator = false;
          break;
        case 'X':
        case 'x':
          ++i_;
          node.token = makeToken(LayoutToken::Kind::Skip, count < 0 ? 1 : count);
          break;
        case 'I':
        case 'i': {
          ++i_;
          int w = number();
          if (w <= 0) fail("I without width");
          node.token = makeToken(LayoutToken::Kind::Int, w);
          node.repeat = count < 0 ? 1 : count;
          break;
        }
        case 'F':
        case 'f': {
          ++i_;
          int w = number();
          if (w <= 0 || atEnd() || peek() != '.') fail("F without width and decimals");
          ++i_;
          int d = number();
          if (d < 0 || d >= w) fail("F with bad decimals");
          node.token = makeToken(LayoutToken::Kind::Real, w, d);
          node.repeat = count < 0 ? 1 : count;
          break;
        }
        case 'A':
        case 'a': {
          ++i_;
          int w = number();
          node.token = makeToken(LayoutToken::Kind::Text, w < 0 ? 0 : w);
          if (w == 0) fail("A0");
          node.repeat = count < 0 ? 1 : count;
          break;
        }
        default:
          fail(std::string("unknown descriptor '") + c + "'");
      }
      nodes.push_back(std::move(node));
    }
  }

  std::string quoted(char quote) {
    ++i_;
    std::string text;
    for (;;) {
      if (atEnd()) fail("unclosed quoted text");
      char c = peek();
      ++i_;
      if (c == quote) {
        if (!atEnd() && peek() == quote) {
          text += quote;  // a doubled quote stands for itself
          ++i_;
          continue;
        }
        return text;
      }
      text += c;
    }
  }

  std::string_view s_;
  std::size_t i_ = 0;
  int depth_ = 0;  // groups open at the current position
};

void unroll(const std::vector<Node>& nodes, std::vector<LayoutToken>& out, bool top, std::size_t& revertAt) {
  for (const Node& n : nodes) {
    if (n.group && top) revertAt = out.size();
    for (int r = 0; r < n.repeat; ++r) {
      if (n.group)
        unroll(n.children, out, false, revertAt);
      else
        out.push_back(n.token);
    }
    if (out.size() > 100000) throw LayoutError("record layout too long when unrolled");
  }
}

// The layout's list without its outer parentheses, when it has them.
std::string_view innerList(std::string_view text) {
  std::size_t b = text.find_first_not_of(" \t");
  std::size_t e = text.find_last_not_of(" \t");
  if (b == std::string_view::npos || text[b] != '(' || text[e] != ')') return text;
  // The first "(" must close at the last ")" (quoted texts aside).
  int depth = 0;
  char quote = 0;
  for (std::size_t i = b; i <= e; ++i) {
    char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth == 0) return i == e ? text.substr(b + 1, e - b - 1) : text;
    }
  }
  return text;
}

}  // namespace

Layout Layout::parse(std::string_view text) {
  Parser parser(innerList(text));
  std::vector<Node> nodes = parser.parseTop();
  Layout layout;
  unroll(nodes, layout.tokens, true, layout.revertAt);
  for (const LayoutToken& t : layout.tokens) layout.hasData = layout.hasData || t.isData();
  for (std::size_t k = layout.revertAt; k < layout.tokens.size(); ++k)
    layout.revertHasData = layout.revertHasData || layout.tokens[k].isData();
  return layout;
}

const Layout& LayoutCache::get(std::string_view text) {
  auto it = layouts_.find(text);
  if (it != layouts_.end()) return it->second;
  return layouts_.emplace(std::string(text), Layout::parse(text)).first->second;
}

// --- Fields ------------------------------------------------------------------------------

namespace {

// `text` right-aligned in a field of `width`, or the field full of '*' when
// it does not fit.
void appendRightJustified(std::string& out, std::string_view text, int width) {
  const auto w = static_cast<std::size_t>(width);
  if (text.size() > w) {
    out.append(w, '*');
    return;
  }
  out.append(w - text.size(), ' ');
  out += text;
}

}  // namespace

void appendInt(std::string& out, int64_t value, int width) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  appendRightJustified(out, std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), width);
}

std::string formatInt(int64_t value, int width) {
  std::string s;
  appendInt(s, value, width);
  return s;
}

// True when `a` lies exactly half-way between two neighbours with `decimals`
// decimals: a = m 2^e with m odd is such a tie when 2 a 10^d = m 5^d 2^(e+d+1)
// is an odd integer, that is when e + d + 1 = 0.
static bool isDecimalTie(double a, int decimals) {
  if (a == 0) return false;
  int exp = 0;
  double frac = std::frexp(a, &exp);
  auto m = static_cast<uint64_t>(std::ldexp(frac, 53));
  int e = exp - 53;
  while ((m & 1u) == 0) {
    m >>= 1;
    ++e;
  }
  return e + decimals + 1 == 0;
}

// Adds one unit in the last digit of a string of digits and at most one point.
static void incrementDigits(std::string& s) {
  for (std::size_t i = s.size(); i-- > 0;) {
    if (s[i] == '.') continue;
    if (s[i] < '9') {
      ++s[i];
      return;
    }
    s[i] = '0';
  }
  s.insert(s.begin(), '1');
}

// The digits of |a| with `decimals` decimals, rounded half away from zero from
// the exact binary value: "12.35", or "4" when there are no decimals.
static std::string fixedDigits(double a, int decimals) {
  char buf[512];
  if (!isDecimalTie(a, decimals)) {
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, decimals);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string();
  }
  // The exact value ends in a 5 one place further: drop it and round up.
  auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, decimals + 1);
  if (r.ec != std::errc()) return {};
  std::string s(buf, r.ptr - 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  incrementDigits(s);
  return s;
}

// |a| 10^decimals rounded half away from zero, from the exact binary value
// a = m 2^e: the integer part of m 10^d 2^e and the bits shifted out, which
// round up from one half. False when the value or its scaled form is beyond
// 64 bits (a field of such width is rare), for fixedDigits to do.
static bool scaledInteger(double a, int decimals, uint64_t& q) {
  // Zero too: appendFixed's buffer holds the digits of 19 decimals at most.
  if (decimals > 19) return false;
  if (a == 0) {
    q = 0;
    return true;
  }
  // The significand and the exponent from the bits of the double.
  const auto bits = std::bit_cast<uint64_t>(a);
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  const uint64_t m = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
  const int e = (biased == 0 ? 1 : biased) - 1075;
  uint64_t p = 1;
  for (int i = 0; i < decimals; ++i) p *= 10;
  const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * p;  // below 2^117
  if (e >= 0) {
    if (e >= 64 || (scaled >> (64 - e)) != 0) return false;
    q = static_cast<uint64_t>(scaled << e);
    return true;
  }
  const int shift = -e;
  if (shift >= 120) return false;
  const unsigned __int128 whole = scaled >> shift;
  const unsigned __int128 rest = scaled - (whole << shift);
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
  if ((whole >> 64) != 0 || static_cast<uint64_t>(whole) == UINT64_MAX) return false;
  q = static_cast<uint64_t>(whole) + (rest >= half ? 1 : 0);
  return true;
}

void appendFixed(std::string& out, double value, int width, int decimals) {
  // No file or report holds "Infinity" or "NaN": a value that is no number
  // fills its field with '*', as a number too wide for it does.
  if (!std::isfinite(value)) {
    out.append(static_cast<std::size_t>(width), '*');
    return;
  }
  const bool negative = value < 0;
  // The digits of the rounded value, with at least one before the point.
  char digitsBuf[24];
  std::string slow;
  std::string_view intPart, fracPart;
  uint64_t q = 0;
  if (scaledInteger(std::fabs(value), decimals, q)) {
    const auto d = static_cast<std::size_t>(decimals);
    char* end = std::to_chars(digitsBuf, digitsBuf + sizeof digitsBuf, q).ptr;
    auto n = static_cast<std::size_t>(end - digitsBuf);
    if (n < d + 1) {
      std::memmove(digitsBuf + (d + 1 - n), digitsBuf, n);
      std::memset(digitsBuf, '0', d + 1 - n);
      n = d + 1;
    }
    intPart = std::string_view(digitsBuf, n - d);
    fracPart = std::string_view(digitsBuf + (n - d), d);
  } else {
    slow = fixedDigits(std::fabs(value), decimals);
    if (slow.empty()) {
      out.append(static_cast<std::size_t>(width), '*');
      return;
    }
    intPart = slow;
    if (std::size_t p = slow.find('.'); p != std::string::npos) {
      intPart = std::string_view(slow).substr(0, p);
      fracPart = std::string_view(slow).substr(p + 1);
    }
  }
  // A value that rounds to zero is written as zero: "-0.00" would tell a
  // reader of a report that something below zero was there.
  const bool allZero = intPart.find_first_not_of('0') == std::string_view::npos &&
                       fracPart.find_first_not_of('0') == std::string_view::npos;
  // The body is the sign, the integer part and the fraction; the zero before
  // the point is optional: written when the field has room.
  const std::size_t sign = negative && !allZero ? 1 : 0;
  const bool zeroBefore = intPart != "0" || static_cast<int>(1 + fracPart.size() + sign) < width;
  const std::size_t bodySize = sign + (zeroBefore ? intPart.size() : 0) + 1 + fracPart.size();
  const auto w = static_cast<std::size_t>(width);
  if (bodySize > w) {
    out.append(w, '*');
    return;
  }
  out.append(w - bodySize, ' ');
  if (sign != 0) out += '-';
  if (zeroBefore) out += intPart;
  out += '.';
  out += fracPart;
}

std::string formatFixed(double value, int width, int decimals) {
  std::string s;
  appendFixed(s, value, width, decimals);
  return s;
}

std::string formatGeneral(double value, int width, int decimals, int expDigits) {
  if (!std::isfinite(value)) return formatFixed(value, width, decimals);  // the field of '*'
  double a = std::fabs(value);
  char buf[64];
  if (a != 0) {
    // The decimal exponent once the value is rounded to `decimals` digits.
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, decimals - 1);
    std::string s(buf, r.ptr);
    int exp10 = std::atoi(s.c_str() + s.find('e') + 1);
    int k = exp10 + 1;  // digits before the point
    if (k >= 0 && k <= decimals)
      return formatFixed(value, width - expDigits - 2, decimals - k) +
             std::string(static_cast<std::size_t>(expDigits + 2), ' ');
  }
  // E form with one digit before the point.
  auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, decimals);
  std::string s(buf, r.ptr);
  std::size_t e = s.find('e');
  int exp10 = std::atoi(s.c_str() + e + 1);
  std::string expText = std::to_string(std::abs(exp10));
  if (static_cast<int>(expText.size()) < expDigits)
    expText.insert(0, static_cast<std::size_t>(expDigits) - expText.size(), '0');
  std::string out = value < 0 ? "-" : "";
  out.append(s, 0, e).append(exp10 < 0 ? "E-" : "E+").append(expText);
  std::string field;
  appendRightJustified(field, out, width);
  return field;
}

void appendText(std::string& out, std::string_view text, int width) {
  auto w = static_cast<std::size_t>(width);
  if (text.size() >= w) {
    out += text.substr(0, w);
    return;
  }
  out.append(w - text.size(), ' ');
  out += text;
}

std::string formatText(std::string_view text, int width) {
  std::string s;
  appendText(s, text, width);
  return s;
}

// --- Writing -----------------------------------------------------------------------------

static const char* kindName(OutItem::Kind k) {
  switch (k) {
    case OutItem::Kind::Int: return "an integer";
    case OutItem::Kind::Text: return "a text";
    default: return "a real";
  }
}

namespace {

// The width of a widened number's field: the layout's when it holds the
// number, else the item's own, or the fewest columns that hold it.
template <typename Format>
int grownWidth(int width, int widenTo, Format format) {
  if (widenTo < 0 || format(width).front() != '*') return width;
  if (widenTo > 0) return widenTo;
  constexpr int kWidest = 64;
  for (int w = width + 1; w <= kWidest; ++w)
    if (format(w).front() != '*') return w;
  return width;
}

}  // namespace

FormattedRecords formatRecords(const Layout& layout, std::span<const OutItem> items) {
  FormattedRecords out;
  ItemCursor<OutItem> cur(items);
  if (!cur.done() && !layout.hasData) throw LayoutError("record layout without data descriptors given items");
  std::string record;
  std::size_t pendingBlanks = 0;  // nX moves on; blanks appear only before later text
  // The record as far as the next field: the blanks of nX before it.
  auto fieldStart = [&]() -> std::string& {
    record.append(pendingBlanks, ' ');
    pendingBlanks = 0;
    return record;
  };
  auto endRecord = [&] {
    out.records.push_back(std::move(record));
    record.clear();
    pendingBlanks = 0;
    out.keepOpen = false;
  };
  const std::vector<LayoutToken>& tokens = layout.tokens;
  std::size_t t = 0;
  for (;;) {
    if (t == tokens.size()) {
      if (cur.done()) break;
      // The part the layout starts again at must take an item, or the
      // records would follow one another for ever.
      if (!layout.revertHasData) throw LayoutError("record layout whose repeated part holds no data descriptor given more items");
      endRecord();  // reversion: a new record, back to the last outer group
      t = layout.revertAt;
      continue;
    }
    const LayoutToken& tok = tokens[t++];
    switch (tok.kind) {
      case LayoutToken::Kind::Int:
      case LayoutToken::Kind::Real:
      case LayoutToken::Kind::Text: {
        if (cur.done()) goto finished;
        const OutItem& item = cur.item();
        std::size_t k = cur.index();
        OutItem::Kind kind = item.scalarKind();
        if (tok.kind == LayoutToken::Kind::Int) {
          if (kind != OutItem::Kind::Int)
            throw LayoutError(std::string("I descriptor given ") + kindName(kind));
          const int64_t v = item.intAt(k);
          appendInt(fieldStart(), v,
                    grownWidth(tok.width, item.widenTo(), [v](int w) { return formatInt(v, w); }));
        } else if (tok.kind == LayoutToken::Kind::Real) {
          if (kind == OutItem::Kind::Text) throw LayoutError("F descriptor given a text");
          const double v = item.realAt(k);
          const int d = tok.decimals;
          // A value that is no number keeps the layout's field, full of '*'.
          const int widenTo = std::isfinite(v) ? item.widenTo() : -1;
          appendFixed(fieldStart(), v, grownWidth(tok.width, widenTo, [v, d](int w) { return formatFixed(v, w, d); }), d);
        } else {
          if (kind != OutItem::Kind::Text)
            throw LayoutError(std::string("A descriptor given ") + kindName(kind));
          std::string_view text = item.textAt(k);
          if (tok.width == 0)
            fieldStart() += text;
          else
            appendText(fieldStart(), text, tok.width);
        }
        cur.advance();
        break;
      }
      case LayoutToken::Kind::Literal: fieldStart() += tok.literal; break;
      case LayoutToken::Kind::Skip: pendingBlanks += static_cast<std::size_t>(tok.width); break;
      case LayoutToken::Kind::Slash: endRecord(); break;
      case LayoutToken::Kind::Dollar: out.keepOpen = true; break;
    }
  }
finished:
  out.records.push_back(std::move(record));
  return out;
}

// --- Reading -----------------------------------------------------------------------------

IoStatus readRecords(const Layout& layout, std::span<const InItem> items, const NextRecord& next) {
  ItemCursor<InItem> cur(items);
  if (!cur.done() && !layout.hasData) throw LayoutError("record layout without data descriptors given items");
  std::string record;
  if (IoStatus st = next(record); st != IoStatus::Ok) return st;
  std::size_t pos = 0;
  // The next `width` characters of the record; a short record reads as blanks.
  auto take = [&](std::size_t width) {
    std::string field = pos < record.size() ? record.substr(pos, width) : std::string();
    field.resize(width, ' ');
    pos += width;
    return field;
  };
  const std::vector<LayoutToken>& tokens = layout.tokens;
  std::size_t t = 0;
  for (;;) {
    if (t == tokens.size()) {
      if (cur.done()) return IoStatus::Ok;
      if (!layout.revertHasData) throw LayoutError("record layout whose repeated part holds no data descriptor given more items");
      if (IoStatus st = next(record); st != IoStatus::Ok) return st;
      pos = 0;
      t = layout.revertAt;
      continue;
    }
    const LayoutToken& tok = tokens[t++];
    switch (tok.kind) {
      case LayoutToken::Kind::Int:
      case LayoutToken::Kind::Real:
      case LayoutToken::Kind::Text: {
        if (cur.done()) return IoStatus::Ok;
        const InItem& item = cur.item();
        std::size_t k = cur.index();
        InItem::Kind kind = item.scalarKind();
        if (tok.kind == LayoutToken::Kind::Int) {
          if (kind != InItem::Kind::Int) throw LayoutError("I descriptor reads into a variable that is not an integer");
          auto v = parseIntField(take(static_cast<std::size_t>(tok.width)));
          if (!v) return IoStatus::Error;
          item.setInt(k, *v);
        } else if (tok.kind == LayoutToken::Kind::Real) {
          std::string field = take(static_cast<std::size_t>(tok.width));
          if (kind == InItem::Kind::Float) {
            auto v = parseRealField(field, tok.decimals);
            if (!v) return IoStatus::Error;
            item.setFloat(k, *v);
          } else if (kind == InItem::Kind::Double) {
            auto v = parseDoubleField(field, tok.decimals);
            if (!v) return IoStatus::Error;
            item.setDouble(k, *v);
          } else {
            throw LayoutError("F descriptor reads into a variable that is not a real");
          }
        } else {
          if (kind != InItem::Kind::Text) throw LayoutError("A descriptor reads into a variable that is not a text");
          std::size_t length = item.textLength();
          std::size_t width = tok.width > 0 ? static_cast<std::size_t>(tok.width)
                              : length > 0  ? length
                                            : (pos < record.size() ? record.size() - pos : 0);
          std::string field = take(width);
          // A field wider than its variable gives the variable its right-most part.
          if (length > 0 && width > length) field = field.substr(width - length);
          item.setText(k, field);
        }
        cur.advance();
        break;
      }
      case LayoutToken::Kind::Literal: pos += tok.literal.size(); break;
      case LayoutToken::Kind::Skip: pos += static_cast<std::size_t>(tok.width); break;
      case LayoutToken::Kind::Slash:
        if (IoStatus st = next(record); st != IoStatus::Ok) return st;
        pos = 0;
        break;
      case LayoutToken::Kind::Dollar: break;
    }
  }
}

}  // namespace zorval
