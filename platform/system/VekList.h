// 1-based value lists, as the host's list classes: positions run from 1 to Size().
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "VekVar.h"

template <class T>
class VekListVal {
public:
    VekListVal() = default;
    VekListVal(std::initializer_list<T> init) : items_(init) {}

    int Size() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    // Position 1 to Size(); outside that range the host aborts, the stand-in throws.
    const T& operator[](int pos) const { return items_.at(static_cast<std::size_t>(pos - 1)); }
    T& operator[](int pos) { return items_.at(static_cast<std::size_t>(pos - 1)); }

    void Append(const T& v) { items_.push_back(v); }
    void Append(const VekListVal& other) { items_.insert(items_.end(), other.items_.begin(), other.items_.end()); }
    // Inserts so that the value ends at pos (1 to Size()+1).
    void InsertAt(int pos, const T& v) { items_.insert(items_.begin() + (pos - 1), v); }
    void RemovePosition(int pos) { items_.erase(items_.begin() + (pos - 1)); }
    void RemoveAll() { items_.clear(); }
    void Replace(int pos, const T& v) { (*this)[pos] = v; }
    // Position of the first equal value, 0 when absent.
    int Locate(const T& v) const {
        auto it = std::find(items_.begin(), items_.end(), v);
        return it == items_.end() ? 0 : static_cast<int>(it - items_.begin()) + 1;
    }
    // Removes the value at its first position; answers that position or 0.
    int RemoveValue(const T& v) {
        const int pos = Locate(v);
        if (pos) RemovePosition(pos);
        return pos;
    }
    // Keeps the first of equal values, in order.
    void RemoveDuplicates() {
        std::vector<T> kept;
        kept.reserve(items_.size());
        for (const T& v : items_)
            if (std::find(kept.begin(), kept.end(), v) == kept.end()) kept.push_back(v);
        items_.swap(kept);
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

    friend bool operator==(const VekListVal& a, const VekListVal& b) { return a.items_ == b.items_; }

private:
    std::vector<T> items_;
};

using VekListValVekBaseUnknown_var = VekListVal<VekBaseUnknown_var>;
using VekListOfInt = VekListVal<int>;
using VekListOfDouble = VekListVal<double>;
