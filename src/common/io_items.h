#pragma once
// The items of a write and the targets of a read, as the layouts and the
// free-form records take them: integers, reals, texts, and runs of values (an
// array slice or a vector) that stand for a loop over their elements.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/farray.h"

namespace zorval {

// The result of an operation on a unit: done, end of the file (or of the
// record of an internal read), or an error the caller reports.
enum class IoStatus { Ok, End, Error };

// A text variable of fixed length: a read pads or cuts to `length`.
struct FixedText {
  std::string* text;
  std::size_t length;
};
inline FixedText fixedText(std::string& text, std::size_t length) { return {&text, length}; }

// Elements i1..i2 of an array, counted from 1 (empty when i2 < i1). Both ends
// are checked against the array's bounds.
template <typename T, std::size_t N>
std::span<const T> slice(const FArray<T, N>& a, long i1, long i2) {
  if (i2 < i1) return {};
  return {&a(i1), &a(i2) + 1};
}
template <typename T, std::size_t N>
std::span<T> slice(FArray<T, N>& a, long i1, long i2) {
  if (i2 < i1) return {};
  return {&a(i1), &a(i2) + 1};
}

// One item of a write.
class OutItem {
 public:
  enum class Kind { Int, Float, Double, Text, Ints, Floats, Doubles, Texts };

  template <std::integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>)
  OutItem(T v) : kind_(Kind::Int), int_(static_cast<int64_t>(v)) {}
  OutItem(char c) : kind_(Kind::Text), char_(c), isChar_(true) {}
  OutItem(float v) : kind_(Kind::Float), real_(v) {}
  OutItem(double v) : kind_(Kind::Double), real_(v) {}
  OutItem(const char* s) : kind_(Kind::Text), text_(s) {}
  OutItem(std::string_view s) : kind_(Kind::Text), text_(s) {}
  OutItem(const std::string& s) : kind_(Kind::Text), text_(s) {}
  OutItem(std::span<const int32_t> v) : kind_(Kind::Ints), ints_(v) {}
  OutItem(std::span<const float> v) : kind_(Kind::Floats), floats_(v) {}
  OutItem(std::span<const double> v) : kind_(Kind::Doubles), doubles_(v) {}
  OutItem(std::span<const std::string> v) : kind_(Kind::Texts), texts_(v) {}
  OutItem(const std::vector<int32_t>& v) : OutItem(std::span<const int32_t>(v)) {}
  OutItem(const std::vector<float>& v) : OutItem(std::span<const float>(v)) {}
  OutItem(const std::vector<double>& v) : OutItem(std::span<const double>(v)) {}
  OutItem(const std::vector<std::string>& v) : OutItem(std::span<const std::string>(v)) {}
  template <typename T, std::size_t N>
  OutItem(const FArray<T, N>& a) : OutItem(std::span<const T>(a.begin(), a.end())) {}

  Kind kind() const { return kind_; }
  // The columns a number takes when the layout's field cannot hold it: -1
  // for none (the field fills with "*"), 0 for as many as it needs, else that
  // many. Set by `widened`.
  int widenTo() const { return widenTo_; }
  friend OutItem widened(OutItem item, int width);
  // Number of values the item stands for.
  std::size_t count() const;
  // Value k of a run (k = 0 for a single value).
  Kind scalarKind() const;
  int64_t intAt(std::size_t k) const;
  double realAt(std::size_t k) const;
  std::string_view textAt(std::size_t k) const;

 private:
  Kind kind_;
  int64_t int_ = 0;
  double real_ = 0;
  char char_ = 0;
  bool isChar_ = false;
  std::string_view text_;
  std::span<const int32_t> ints_;
  std::span<const float> floats_;
  std::span<const double> doubles_;
  std::span<const std::string> texts_;
  int widenTo_ = -1;
};

// A number written in its layout's field when the field holds it, and else
// in a field of `width` columns (0: the fewest that hold it) in place of the
// asterisks: for sums and volumes that real data may carry past the columns
// of a report line whose field ends the text it stands in.
inline OutItem widened(OutItem item, int width = 0) {
  item.widenTo_ = width;
  return item;
}

// One target of a read.
class InItem {
 public:
  enum class Kind { Int, Float, Double, Text, Ints, Floats, Doubles, Texts };

  InItem(int32_t& v) : kind_(Kind::Int), ptr_(&v) {}
  InItem(float& v) : kind_(Kind::Float), ptr_(&v) {}
  InItem(double& v) : kind_(Kind::Double), ptr_(&v) {}
  InItem(std::string& s) : kind_(Kind::Text), ptr_(&s) {}
  InItem(FixedText f) : kind_(Kind::Text), ptr_(f.text), length_(f.length) {}
  InItem(std::span<int32_t> v) : kind_(Kind::Ints), ptr_(v.data()), count_(v.size()) {}
  InItem(std::span<float> v) : kind_(Kind::Floats), ptr_(v.data()), count_(v.size()) {}
  InItem(std::span<double> v) : kind_(Kind::Doubles), ptr_(v.data()), count_(v.size()) {}
  InItem(std::span<std::string> v) : kind_(Kind::Texts), ptr_(v.data()), count_(v.size()) {}
  template <typename T>
  InItem(std::vector<T>& v) : InItem(std::span<T>(v)) {}
  template <typename T, std::size_t N>
  InItem(FArray<T, N>& a) : InItem(std::span<T>(a.begin(), a.end())) {}

  std::size_t count() const { return kind_ <= Kind::Text ? 1 : count_; }
  // The kind of each value: Int, Float, Double or Text.
  Kind scalarKind() const;
  // Stores value k; a text is padded or cut to the fixed length when one was given.
  void setInt(std::size_t k, int32_t v) const { static_cast<int32_t*>(ptr_)[k] = v; }
  void setFloat(std::size_t k, float v) const { static_cast<float*>(ptr_)[k] = v; }
  void setDouble(std::size_t k, double v) const { static_cast<double*>(ptr_)[k] = v; }
  void setText(std::size_t k, std::string_view v) const;
  // Fixed length of a text target, 0 when the target takes any length.
  std::size_t textLength() const { return length_; }

 private:
  Kind kind_;
  void* ptr_;
  std::size_t count_ = 1;
  std::size_t length_ = 0;
};

// Walks the values of a list of items one by one, runs expanded.
template <typename Item>
class ItemCursor {
 public:
  explicit ItemCursor(std::span<const Item> items) : items_(items) { skipEmpty(); }
  bool done() const { return item_ >= items_.size(); }
  const Item& item() const { return items_[item_]; }
  std::size_t index() const { return elem_; }
  void advance() {
    ++elem_;
    skipEmpty();
  }

 private:
  void skipEmpty() {
    while (item_ < items_.size() && elem_ >= items_[item_].count()) {
      ++item_;
      elem_ = 0;
    }
  }
  std::span<const Item> items_;
  std::size_t item_ = 0, elem_ = 0;
};

}  // namespace zorval
