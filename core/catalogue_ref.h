#pragma once

#include <memory>

namespace gigsmith {

// A record that, in memory, refers to an entry of the catalogue (shared, never changed), or
// holds an independent copy read back from a file. Equality compares the records' values.
template <class T>
class CatalogueRef {
 public:
  CatalogueRef() = default;
  // A reference is a pointer: it converts from one implicitly.
  CatalogueRef(std::shared_ptr<const T> entry) : entry_(std::move(entry)) {}  // NOLINT
  CatalogueRef(std::shared_ptr<T> entry) : entry_(std::move(entry)) {}        // NOLINT

  const T* get() const { return entry_.get(); }
  const T& operator*() const { return *entry_; }
  const T* operator->() const { return entry_.get(); }
  explicit operator bool() const { return entry_ != nullptr; }
  const std::shared_ptr<const T>& shared() const { return entry_; }

  friend bool operator==(const CatalogueRef& a, const CatalogueRef& b) {
    if (a.entry_ == nullptr || b.entry_ == nullptr) return a.entry_ == b.entry_;
    return a.entry_ == b.entry_ || *a.entry_ == *b.entry_;
  }

 private:
  std::shared_ptr<const T> entry_;
};

}  // namespace gigsmith
