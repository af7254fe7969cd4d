// The answer of an update that updates its parts first (a layout its sheets, a sheet its views): S_OK when every
// part answered S_OK, S_FALSE when one reported a change, and the first failure when one failed, so that a failure
// never reads as success. Every part is still updated.
#pragma once
#include "VekStatus.h"

class VekUpdateAnswer {
public:
    void Add(HRESULT part) {
        if (FAILED(answer_)) return;
        if (FAILED(part))
            answer_ = part;
        else if (part != S_OK)
            answer_ = S_FALSE;
    }
    HRESULT Get() const { return answer_; }

private:
    HRESULT answer_ = S_OK;
};
