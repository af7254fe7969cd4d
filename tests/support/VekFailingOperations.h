// The operations of one stand-in object that a test switched to fail, by name: a switched-off operation answers
// E_FAIL and changes nothing; Read and Write are the plain get and set of a kept value that honour the switch.
#pragma once
#include <set>
#include <string>

#include "VekStatus.h"

class VekFailingOperations {
public:
    bool Fails(const char* operation) const { return names_.count(operation) != 0; }
    void Switch(const char* operation, bool fail) {
        if (fail)
            names_.insert(operation);
        else
            names_.erase(operation);
    }
    template <class T, class U>
    HRESULT Read(const char* operation, const T& kept, U& value) const {
        if (Fails(operation)) return E_FAIL;
        value = kept;
        return S_OK;
    }
    template <class T, class U>
    HRESULT Write(const char* operation, const T& value, U& kept) const {
        if (Fails(operation)) return E_FAIL;
        kept = value;
        return S_OK;
    }

private:
    std::set<std::string> names_;
};
