// Process-wide record of the redraw requests the host received, in the order they came, so that tests and the
// demo can see which objects asked to be redrawn.
//   Record(object)     appends a request of the object (its implementation object); null is refused
//   Requests()         every request since the last Clear, oldest first
//   CountFor(object)   requests of that object (compared by implementation object) that is still alive
//   Names()            the names of the requesting features, in order ("" for objects without one)
//   Clear()
#pragma once
#include <string>
#include <vector>

#include "VekStatus.h"
#include "VekWeakRef.h"

class VekRedrawRecorder {
public:
    struct Request {
        VekBaseUnknown_WR object;  // empties when the object goes
        std::string name;          // the feature's name when it asked
    };

    static VekRedrawRecorder& Instance();

    HRESULT Record(VekBaseUnknown* object);
    const std::vector<Request>& Requests() const { return requests_; }
    int CountFor(VekBaseUnknown* object) const;
    std::vector<std::string> Names() const;
    void Clear() { requests_.clear(); }

private:
    VekRedrawRecorder() = default;
    std::vector<Request> requests_;
};
