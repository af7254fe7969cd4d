// One run of load-time registrations: enters a table of (class, interface) rows and create-by-name rows in order.
#pragma once
#include <initializer_list>
#include <vector>

#include "VekExport.h"
#include "VekRegistrationRow.h"

class VEK_EXPORT VekRegistrationRun {
public:
    // A row without creator or meta-class, or one already entered by any run, is a failed check and is skipped;
    // so is a create-by-name row without creator or with a name already taken.
    explicit VekRegistrationRun(std::initializer_list<VekRegistrationRow> rows,
                                std::initializer_list<VekCreateByNameRow> byName = {});
    // Nothing leaves the dictionary: the entry objects only go, newest first.
    ~VekRegistrationRun();
    VekRegistrationRun(const VekRegistrationRun&) = delete;
    VekRegistrationRun& operator=(const VekRegistrationRun&) = delete;

    // Rows the dictionary accepted, and rows refused by the table check or by the dictionary.
    int Entered() const { return entered_; }
    int Refused() const { return refused_; }

private:
    std::vector<VekFillDictionary> entries_;
    int entered_ = 0;
    int refused_ = 0;
};
