// Base of an operation run by an observer list on each of its listeners; every notification is one of these.
#pragma once
#include "VekStatus.h"

class VekBaseUnknown;
class VekMetaClass;

class VekDbiInvokeOperation {
public:
    // The host's class of operations has a meta-class, which operation classes may name as their base.
    static const VekMetaClass* MetaObject();
    virtual const VekMetaClass* GetMetaObject() const { return MetaObject(); }

    VekDbiInvokeOperation() = default;
    VekDbiInvokeOperation(const VekDbiInvokeOperation&) = default;
    VekDbiInvokeOperation& operator=(const VekDbiInvokeOperation&) = default;
    virtual ~VekDbiInvokeOperation() = default;

    // Runs on one live listener (never null); a failure does not stop the run over the other listeners.
    virtual HRESULT Run(VekBaseUnknown* listener) = 0;
};
