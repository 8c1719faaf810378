#pragma once
// Fixed-size arrays that count from 1, like the system's own tables. Every
// index is checked: an index out of bounds throws, it never touches memory.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace zorval {

class ArrayBoundError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

[[noreturn]] void throwArrayBound(long index, long bound, const char* dimension);

template <typename T, std::size_t N>
class FArray {
 public:
  static constexpr std::size_t size() { return N; }

  T& operator()(long i) { return data_[check(i)]; }
  const T& operator()(long i) const { return data_[check(i)]; }

  void fill(const T& value) { data_.fill(value); }
  T* begin() { return data_.data(); }
  T* end() { return data_.data() + N; }
  const T* begin() const { return data_.data(); }
  const T* end() const { return data_.data() + N; }
  bool operator==(const FArray&) const = default;

 private:
  static std::size_t check(long i) {
    if (i < 1 || i > static_cast<long>(N)) throwArrayBound(i, static_cast<long>(N), "");
    return static_cast<std::size_t>(i - 1);
  }
  std::array<T, N> data_{};
};

// A matrix of R rows and C columns, indexed (i, j) from 1.
template <typename T, std::size_t R, std::size_t C>
class FArray2 {
 public:
  static constexpr std::size_t rows() { return R; }
  static constexpr std::size_t cols() { return C; }

  T& operator()(long i, long j) { return data_[check(i, j)]; }
  const T& operator()(long i, long j) const { return data_[check(i, j)]; }

  void fill(const T& value) { data_.fill(value); }
  bool operator==(const FArray2&) const = default;

 private:
  static std::size_t check(long i, long j) {
    if (i < 1 || i > static_cast<long>(R)) throwArrayBound(i, static_cast<long>(R), "row ");
    if (j < 1 || j > static_cast<long>(C)) throwArrayBound(j, static_cast<long>(C), "column ");
    return static_cast<std::size_t>(i - 1) * C + static_cast<std::size_t>(j - 1);
  }
  std::array<T, R * C> data_{};
};

}  // namespace zorval
