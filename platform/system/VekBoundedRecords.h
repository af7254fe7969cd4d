// The newest records of a long session, up to a bound, with the count of every record ever added: what a log or
// recorder keeps stays bounded however long the session runs.
//   Add(record)          appends; the oldest record goes when the bound is reached
//   Records()            the kept records, oldest first
//   TotalCount()         every record added since the last Clear, kept or not
//   SetCapacity(n)       changes the bound (at least 1), dropping the oldest records beyond it
//   Clear()              forgets the records and the count
#pragma once
#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>

template <class Record>
class VekBoundedRecords {
public:
    explicit VekBoundedRecords(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

    void Add(Record record) {
        if (records_.size() >= capacity_) records_.pop_front();
        records_.push_back(std::move(record));
        ++total_;
    }
    const std::deque<Record>& Records() const { return records_; }
    std::size_t TotalCount() const { return total_; }
    std::size_t Capacity() const { return capacity_; }
    void SetCapacity(std::size_t capacity) {
        capacity_ = std::max<std::size_t>(capacity, 1);
        while (records_.size() > capacity_) records_.pop_front();
    }
    void Clear() {
        records_.clear();
        total_ = 0;
    }

private:
    std::size_t capacity_;
    std::size_t total_ = 0;
    std::deque<Record> records_;
};
