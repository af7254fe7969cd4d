// One run of interface registrations: enters each interface's meta-class in the dictionary under its identifier.
#pragma once
#include <initializer_list>
#include <vector>

#include "VekExport.h"
#include "VekRegistrationRow.h"

class VEK_EXPORT VekInterfaceRun {
public:
    // A missing meta-class, or an identifier already held by another meta-class, is a failed check.
    explicit VekInterfaceRun(std::initializer_list<VekMetaObjectFn> interfaces);
    ~VekInterfaceRun();
    VekInterfaceRun(const VekInterfaceRun&) = delete;
    VekInterfaceRun& operator=(const VekInterfaceRun&) = delete;

    int Entered() const { return entered_; }

private:
    std::vector<VekFillDictionary> entries_;
    int entered_ = 0;
};
