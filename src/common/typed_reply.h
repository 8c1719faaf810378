#pragma once
// Replies typed at a prompt. A decimal comma reads as the data files read it
// (a comma between two digits of a number with no point yet is its decimal
// point; any other comma separates values), and a reply must read whole: a
// value that is not a number, or anything left on the line after the last
// value, makes the read fail, so that the prompt is asked again rather than
// the reply cut ("38,5" is 38.5, never 38).

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "common/io_items.h"
#include "common/layout.h"

namespace zorval {

// How a comma between digits reads: as in the data files, or, at a prompt
// whose own text asks for values separated by commas, as a separator.
enum class TypedComma { Decimal, Separator };

// Values from the keyboard's lines as `next` gives them, a free-form read
// that goes on to the next line until it has all its values.
IoStatus readTypedRecords(std::span<const InItem> items, const NextRecord& next,
                          TypedComma comma = TypedComma::Decimal);
// Values from one reply, read where it lies: End when it holds too few.
IoStatus readTypedRecord(std::span<const InItem> items, std::string_view reply);

template <typename... T>
IoStatus readTyped(std::string_view reply, T&&... targets) {
  const InItem list[] = {InItem(std::forward<T>(targets))...};
  return readTypedRecord(std::span<const InItem>(list, sizeof...(T)), reply);
}

// One number typed at a prompt: nothing when the reply is blank, is not a
// number, or holds more.
std::optional<float> parseTypedReal(std::string_view reply);
std::optional<int32_t> parseTypedInt(std::string_view reply);

}  // namespace zorval
