// The record-layout interpreter itself: the first line of the input is a
// layout, the rest its records. A layout that is not good text is a layout
// error; a good one writes and reads its items in a bounded number of records.

#include <array>

#include "common/layout.h"
#include "fuzz_support.h"

using namespace zorval;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const char* kTarget = "layout";
  std::string_view rest;
  std::string_view text = fuzz::firstLine({reinterpret_cast<const char*>(data), size}, rest);
  Layout layout;
  try {
    layout = Layout::parse(text);
  } catch (const LayoutError&) {
    return 0;
  }
  // Items of the kinds the layout's data descriptors take, in their order,
  // and a few more so that the layout starts again.
  std::vector<int64_t> ints;
  std::vector<float> reals;
  std::vector<std::string> texts;
  std::vector<OutItem> out;
  // The kinds of the data descriptors in the order a write meets them: the
  // whole layout, then its repeated part.
  std::vector<std::size_t> kinds;
  bool longLayout = false;  // more data descriptors than items: the write ends inside the first pass
  for (const LayoutToken& t : layout.tokens) {
    if (!t.isData()) continue;
    if (kinds.size() == 64) {
      longLayout = true;
      break;
    }
    kinds.push_back(static_cast<std::size_t>(t.kind));
  }
  std::vector<std::size_t> again;
  for (std::size_t k = layout.revertAt; k < layout.tokens.size() && again.size() < 64; ++k)
    if (layout.tokens[k].isData()) again.push_back(static_cast<std::size_t>(layout.tokens[k].kind));
  const std::size_t first = kinds.size();
  for (std::size_t i = 0; i < 3 && !again.empty() && !longLayout; ++i) kinds.push_back(again[i % again.size()]);
  // With no repeated part to take them, the three more items are refused.
  const std::size_t items = first + (first == 0 || longLayout ? 0 : 3);
  out.reserve(items);
  std::array<int32_t, 70> intTargets{};
  std::array<float, 70> realTargets{};
  std::array<std::string, 70> textTargets{};
  std::vector<InItem> in;
  for (std::size_t i = 0; i < items; ++i) {
    auto kind = static_cast<LayoutToken::Kind>(i < kinds.size() ? kinds[i] : std::size_t{0});
    if (kind == LayoutToken::Kind::Int) {
      out.emplace_back(static_cast<int32_t>(i * 37));
      in.emplace_back(intTargets[i]);
    } else if (kind == LayoutToken::Kind::Real) {
      out.emplace_back(static_cast<float>(i) * 1.25f);
      in.emplace_back(realTargets[i]);
    } else {
      out.emplace_back("texto");
      in.emplace_back(textTargets[i]);
    }
  }
  fuzz::guarded(kTarget, false, [&] {
    std::size_t records = 0;
    try {
      records = formatRecords(layout, out).records.size();
    } catch (const LayoutError&) {
      // A layout whose repeated part takes no item is refused.
      fuzz::require(!layout.revertHasData, kTarget, "a sound layout refused on write");
      return;
    }
    // Every record but the last ends with a "/" or a new pass of the layout.
    fuzz::require(records <= (layout.tokens.size() + 1) * (items + 1), kTarget, "more records than the layout makes");
    std::size_t next = 0;
    std::vector<std::string> lines;
    for (std::string_view r = rest; !r.empty();) {
      std::string_view more;
      lines.emplace_back(fuzz::firstLine(r, more));
      r = more;
    }
    NextRecord source = [&](std::string& record) {
      if (next >= lines.size()) return IoStatus::End;
      record = lines[next++];
      return IoStatus::Ok;
    };
    IoStatus st = readRecords(layout, in, source);
    fuzz::require(st == IoStatus::Ok || st == IoStatus::End || st == IoStatus::Error, kTarget, "an unknown status");
  });
  return 0;
}
