#pragma once
// Array helpers of the block model. Arrays are replaced, never grown in
// place: every call returns a new array and leaves its argument alone.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class Pyx_ArrayUtils {
public:
  template <class T>
  static std::vector<T> Resize(const std::vector<T>& array, std::size_t size) {
    std::vector<T> out(array.begin(), array.begin() + static_cast<std::ptrdiff_t>(std::min(size, array.size())));
    out.resize(size);
    return out;
  }

  template <class T>
  static void Add(std::vector<T>& array, T value) {
    array = AddReturn(array, std::move(value));
  }

  template <class T>
  static std::vector<T> AddReturn(const std::vector<T>& array, T value) {
    std::vector<T> out = Resize(array, array.size() + 1);
    out.back() = std::move(value);
    return out;
  }

  // Without the first element equal to `value`; the same elements when absent.
  template <class T>
  static std::vector<T> Remove(const std::vector<T>& array, const T& value) {
    std::vector<T> out = array;
    auto it = std::find(out.begin(), out.end(), value);
    if (it != out.end()) out.erase(it);
    return out;
  }

  template <class T>
  static std::vector<T> FindAll(const std::vector<T>* array, const std::function<bool(const T&)>& match) {
    std::vector<T> out;
    if (!array) return out;
    std::copy_if(array->begin(), array->end(), std::back_inserter(out), match);
    return out;
  }

  template <class T>
  static std::optional<T> Find(const std::vector<T>& array, const std::function<bool(const T&)>& match) {
    auto it = std::find_if(array.begin(), array.end(), match);
    if (it == array.end()) return std::nullopt;
    return *it;
  }
};
