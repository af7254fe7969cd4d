// Process-wide record of the redraw requests the host received, in the order they came, so that tests and the
// demo can see which objects asked to be redrawn. It keeps the newest requests up to a bound and counts every one,
// as the failed-check log does, so a long session does not grow it without end.
//   Record(object)     appends a request of the object (its implementation object); null is refused
//   Requests()         the kept requests, oldest first
//   TotalCount()       every request since the last Clear, kept or not
//   CountFor(object)   kept requests of that object (compared by implementation object) that is still alive
//   Names()            the names of the kept requesting features, in order ("" for objects without one)
//   SetCapacity(n)     changes the bound (at least 1), dropping the oldest requests beyond it
//   Clear()
#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "VekBoundedRecords.h"
#include "VekStatus.h"
#include "VekWeakRef.h"

class VekRedrawRecorder {
public:
    struct Request {
        VekBaseUnknown_WR object;  // empties when the object goes
        std::string name;          // the feature's name when it asked
    };

    static constexpr std::size_t DefaultCapacity = 1000;
    static VekRedrawRecorder& Instance();

    HRESULT Record(VekBaseUnknown* object);
    const std::deque<Request>& Requests() const { return requests_.Records(); }
    std::size_t TotalCount() const { return requests_.TotalCount(); }
    std::size_t Capacity() const { return requests_.Capacity(); }
    void SetCapacity(std::size_t capacity) { requests_.SetCapacity(capacity); }
    int CountFor(VekBaseUnknown* object) const;
    std::vector<std::string> Names() const;
    void Clear() { requests_.Clear(); }

private:
    VekRedrawRecorder() = default;
    VekBoundedRecords<Request> requests_{DefaultCapacity};
};
