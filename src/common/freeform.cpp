#include "common/freeform.h"

#include "common/numparse.h"
#include "common/typed_reply.h"

namespace zorval {

std::string formatFree(std::span<const OutItem> items) {
  ItemCursor<OutItem> cur(items);
  if (cur.done()) return {};
  std::string record = " ";
  bool afterNumber = false;
  for (; !cur.done(); cur.advance()) {
    const OutItem& item = cur.item();
    std::size_t k = cur.index();
    switch (item.scalarKind()) {
      case OutItem::Kind::Int:
        record += formatInt(item.intAt(k), 12);
        afterNumber = true;
        break;
      case OutItem::Kind::Float:
        record += formatGeneral(static_cast<float>(item.realAt(k)), 15, 7, 2);
        afterNumber = true;
        break;
      case OutItem::Kind::Double:
        record += formatGeneral(item.realAt(k), 24, 15, 3);
        afterNumber = true;
        break;
      default:
        if (afterNumber) record += ' ';
        record += item.textAt(k);
        afterNumber = false;
        break;
    }
  }
  return record;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool endsValue(char c) { return isBlank(c) || c == ',' || c == '/'; }

class FreeReader {
 public:
  // Values from `first` and then from the records `next` gives; without
  // `next` the values end with `first`.
  FreeReader(const NextRecord* next, std::string_view first) : next_(next), record_(first) {}

  // Whether the next value's comma between digits is its decimal point.
  void takeDecimalComma(bool on) { decimalComma_ = on; }

  // The next value: Value with `token` set (valid until the next call), Null,
  // End, Error, or Stop at "/".
  enum class Got { Value, Null, Stop, End, Error };

  Got nextValue(std::string_view& token) {
    if (repeatLeft_ > 0) {
      --repeatLeft_;
      token = repeatValue_;
      return repeatNull_ ? Got::Null : Got::Value;
    }
    for (;;) {
      while (pos_ < record_.size() && isBlank(record_[pos_])) ++pos_;
      if (pos_ < record_.size()) break;
      // The record is used up: the read goes on in the next one.
      if (!next_) return Got::End;
      IoStatus st = (*next_)(held_);
      if (st == IoStatus::End) return Got::End;
      if (st != IoStatus::Ok) return Got::Error;
      record_ = held_;
      pos_ = 0;
    }
    char c = record_[pos_];
    if (c == '/') return Got::Stop;
    if (c == ',') {
      ++pos_;
      return Got::Null;
    }
    if (c == '\'' || c == '"') {
      text_ = quoted(c);
      token = text_;
      skipSeparator();
      return Got::Value;
    }
    // The value runs to the next separator and is read where it lies, unless
    // a decimal comma is to be read as a point.
    token = runToSeparator();
    if (atDecimalComma(token)) {
      text_.assign(token);
      while (atDecimalComma(text_)) {
        text_ += '.';
        ++pos_;
        text_ += runToSeparator();
      }
      token = text_;
    }
    // "r*value" and "r*".
    std::size_t star = token.find('*');
    if (star != std::string_view::npos && star > 0) {
      auto r = parseInt(token.substr(0, star));
      if (r && *r > 0) {
        std::string rest(token.substr(star + 1));
        if (rest.empty() && pos_ < record_.size() && (record_[pos_] == '\'' || record_[pos_] == '"'))
          rest = quoted(record_[pos_]);
        repeatNull_ = rest.empty();
        repeatValue_ = std::move(rest);
        repeatLeft_ = *r - 1;
        skipSeparator();
        token = repeatValue_;
        return repeatNull_ ? Got::Null : Got::Value;
      }
    }
    skipSeparator();
    return Got::Value;
  }

 private:
  std::string quoted(char quote) {
    ++pos_;
    std::string text;
    while (pos_ < record_.size()) {
      char c = record_[pos_++];
      if (c == quote) {
        if (pos_ < record_.size() && record_[pos_] == quote) {
          text += quote;
          ++pos_;
          continue;
        }
        break;
      }
      text += c;
    }
    return text;
  }

  // The characters from here to the next separator.
  std::string_view runToSeparator() {
    const std::size_t start = pos_;
    while (pos_ < record_.size() && !endsValue(record_[pos_])) ++pos_;
    return record_.substr(start, pos_ - start);
  }

  // "55,00" in a data file is 55.00, never 55 and 0: a comma between digits,
  // after a whole number that has no point yet, is the decimal point.
  bool atDecimalComma(std::string_view token) const {
    if (!decimalComma_ || pos_ + 1 >= record_.size() || record_[pos_] != ',' || !isDigit(record_[pos_ + 1]))
      return false;
    std::size_t start = !token.empty() && (token[0] == '-' || token[0] == '+') ? 1 : 0;
    if (start >= token.size()) return false;
    for (std::size_t i = start; i < token.size(); ++i)
      if (!isDigit(token[i])) return false;
    return true;
  }

  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

 public:
  // Nothing is left of the record after the values read: blanks at most.
  bool usedUp() {
    if (repeatLeft_ > 0) return false;
    while (pos_ < record_.size() && isBlank(record_[pos_])) ++pos_;
    return pos_ >= record_.size();
  }

 private:

  // The blanks after a value and at most one comma belong to it.
  void skipSeparator() {
    while (pos_ < record_.size() && isBlank(record_[pos_])) ++pos_;
    if (pos_ < record_.size() && record_[pos_] == ',') ++pos_;
  }

  const NextRecord* next_;
  std::string_view record_;  // the record being read: `first`, or `held_`
  std::string held_;
  std::string text_;  // a value that is not read where it lies: quoted, or with a decimal comma
  std::size_t pos_ = 0;
  int repeatLeft_ = 0;
  bool repeatNull_ = false;
  std::string repeatValue_;
  bool decimalComma_ = false;
};

// A reply typed at a prompt: decimal commas as in the data files, and the
// reply read whole.
struct Reading {
  bool decimalComma = false;
  bool whole = false;
};

IoStatus readFreeValues(FreeReader& reader, std::span<const InItem> items, Reading how) {
  std::string_view value;
  for (ItemCursor<InItem> cur(items); !cur.done(); cur.advance()) {
    const InItem& item = cur.item();
    std::size_t k = cur.index();
    const bool real = item.scalarKind() == InItem::Kind::Float || item.scalarKind() == InItem::Kind::Double;
    reader.takeDecimalComma(how.decimalComma && real);
    switch (reader.nextValue(value)) {
      case FreeReader::Got::Stop: return IoStatus::Ok;
      case FreeReader::Got::End: return IoStatus::End;
      case FreeReader::Got::Error: return IoStatus::Error;
      case FreeReader::Got::Null: continue;
      case FreeReader::Got::Value: break;
    }
    switch (item.scalarKind()) {
      case InItem::Kind::Int: {
        auto v = parseInt(value);
        if (!v) return IoStatus::Error;
        item.setInt(k, *v);
        break;
      }
      case InItem::Kind::Float: {
        auto v = parseReal(value);
        if (!v) return IoStatus::Error;
        item.setFloat(k, *v);
        break;
      }
      case InItem::Kind::Double: {
        auto v = parseDouble(value);
        if (!v) return IoStatus::Error;
        item.setDouble(k, *v);
        break;
      }
      default: item.setText(k, value); break;
    }
  }
  if (how.whole && !reader.usedUp()) return IoStatus::Error;
  return IoStatus::Ok;
}

}  // namespace

IoStatus readFreeRecords(std::span<const InItem> items, const NextRecord& next, DecimalComma comma) {
  FreeReader reader(&next, {});
  return readFreeValues(reader, items, {comma == DecimalComma::Point, false});
}

IoStatus readFreeRecord(std::span<const InItem> items, std::string_view record, DecimalComma comma) {
  FreeReader reader(nullptr, record);
  return readFreeValues(reader, items, {comma == DecimalComma::Point, false});
}

IoStatus readTypedRecords(std::span<const InItem> items, const NextRecord& next, TypedComma comma) {
  FreeReader reader(&next, {});
  return readFreeValues(reader, items, {comma == TypedComma::Decimal, true});
}

IoStatus readTypedRecord(std::span<const InItem> items, std::string_view reply) {
  FreeReader reader(nullptr, reply);
  return readFreeValues(reader, items, {true, true});
}

namespace {
// A reply that opens with a null value ("," or "/") gives no number.
bool opensWithValue(std::string_view reply) {
  const std::size_t at = reply.find_first_not_of(" \t\r");
  return at != std::string_view::npos && reply[at] != ',' && reply[at] != '/';
}
}  // namespace

std::optional<float> parseTypedReal(std::string_view reply) {
  if (!opensWithValue(reply)) return {};
  float v = 0;
  const InItem item(v);
  if (readTypedRecord(std::span<const InItem>(&item, 1), reply) != IoStatus::Ok) return {};
  return v;
}

std::optional<int32_t> parseTypedInt(std::string_view reply) {
  if (!opensWithValue(reply)) return {};
  int32_t v = 0;
  const InItem item(v);
  if (readTypedRecord(std::span<const InItem>(&item, 1), reply) != IoStatus::Ok) return {};
  return v;
}

}  // namespace zorval
