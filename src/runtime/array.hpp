#pragma once
// Numeric and string arrays of one or two dimensions with bounds of the program's choice
// (0 .. n for polynomials, 1 .. n for most input arrays). Elements are stored in row-major
// order, and resizing keeps that order: the elements stay in sequence, new ones are 0 (or
// empty texts), a shrink keeps the first ones. A 2 x 2 array a b / c d resized to 2 x 3
// becomes a b c / d 0 0. The paragraphs rely on this to show earlier input again.

#include <cstddef>
#include <string>
#include <vector>

#include "runtime/error.hpp"

namespace runtime {

// Both ends included; upper = lower - 1 is an empty dimension.
struct Bounds {
  int lower = 1;
  int upper = 0;
  int count() const { return upper - lower + 1; }
  bool operator==(const Bounds&) const = default;
};

template <typename T>
class Array {
 public:
  Array() : Array(Bounds{1, 0}) {}
  explicit Array(Bounds rows) { redim(rows); }
  Array(Bounds rows, Bounds columns) { redim(rows, columns); }

  // Resizing, also to another number of dimensions; bounds with upper < lower - 1
  // raise 5002.
  void redim(Bounds rows) {
    check(rows);
    dims_ = 1;
    rows_ = rows;
    columns_ = Bounds{1, 1};
    data_.resize(static_cast<std::size_t>(rows.count()), T{});
  }
  void redim(Bounds rows, Bounds columns) {
    check(rows);
    check(columns);
    dims_ = 2;
    rows_ = rows;
    columns_ = columns;
    data_.resize(static_cast<std::size_t>(rows.count()) * static_cast<std::size_t>(columns.count()),
                 T{});
  }

  // An index outside the bounds, or an index count other than the array's dimensions,
  // raises 5001.
  T& operator()(int i) { return data_[offset(i)]; }
  const T& operator()(int i) const { return data_[offset(i)]; }
  T& operator()(int i, int j) { return data_[offset(i, j)]; }
  const T& operator()(int i, int j) const { return data_[offset(i, j)]; }

  int dims() const { return dims_; }
  Bounds rows() const { return rows_; }
  Bounds columns() const { return columns_; }  // 1 .. 1 for a vector
  std::size_t size() const { return data_.size(); }
  // All elements in row-major order.
  const std::vector<T>& elements() const { return data_; }

 private:
  static void check(Bounds b) {
    if (b.upper < b.lower - 1) raise(kBoundsOutOfOrder);
  }
  static std::size_t index_in(Bounds b, int i) {
    if (i < b.lower || i > b.upper) raise(kSubscriptOutOfRange);
    return static_cast<std::size_t>(i - b.lower);
  }
  std::size_t offset(int i) const {
    if (dims_ != 1) raise(kSubscriptOutOfRange);
    return index_in(rows_, i);
  }
  std::size_t offset(int i, int j) const {
    if (dims_ != 2) raise(kSubscriptOutOfRange);
    return index_in(rows_, i) * static_cast<std::size_t>(columns_.count()) + index_in(columns_, j);
  }

  int dims_ = 1;
  Bounds rows_;
  Bounds columns_{1, 1};
  std::vector<T> data_;
};

using NumArray = Array<double>;
using StrArray = Array<std::string>;

}  // namespace runtime
