/*
 * Answers what a tagged item holds, so that writers and readers treat single values and runs
 * alike. The kind tells which member counts; scalarKind turns a run's kind into that of its
 * elements, and ItemCursor steps k up to count, passing over empty runs.
 */
#include "common/io_items.h"

#include "common/text_field.h"

namespace zorval {

std::size_t OutItem::count() const {
  switch (kind_) {
    case Kind::Ints: return ints_.size();
    case Kind::Floats: return floats_.size();
    case Kind::Doubles: return doubles_.size();
    case Kind::Texts: return texts_.size();
    default: return 1;
  }
}

OutItem::Kind OutItem::scalarKind() const {
  switch (kind_) {
    case Kind::Ints: return Kind::Int;
    case Kind::Floats: return Kind::Float;
    case Kind::Doubles: return Kind::Double;
    case Kind::Texts: return Kind::Text;
    default: return kind_;
  }
}

int64_t OutItem::intAt(std::size_t k) const { return kind_ == Kind::Ints ? ints_[k] : int_; }

// Integers convert too, which lets an F descriptor take an integer item: 7 under F6.2 is written
// as 7.00.
double OutItem::realAt(std::size_t k) const {
  switch (kind_) {
    case Kind::Floats: return floats_[k];
    case Kind::Doubles: return doubles_[k];
    case Kind::Ints: return ints_[k];
    case Kind::Int: return static_cast<double>(int_);
    default: return real_;
  }
}

std::string_view OutItem::textAt(std::size_t k) const {
  if (kind_ == Kind::Texts) return texts_[k];
  // This view points into the item itself and must not outlive it.
  if (isChar_) return {&char_, 1};
  return text_;
}

InItem::Kind InItem::scalarKind() const {
  switch (kind_) {
    case Kind::Ints: return Kind::Int;
    case Kind::Floats: return Kind::Float;
    case Kind::Doubles: return Kind::Double;
    case Kind::Texts: return Kind::Text;
    default: return kind_;
  }
}

void InItem::setText(std::size_t k, std::string_view v) const {
  std::string& s = static_cast<std::string*>(ptr_)[k];
  s = length_ > 0 ? fitField(v, length_) : std::string(v);
}

}  // namespace zorval
