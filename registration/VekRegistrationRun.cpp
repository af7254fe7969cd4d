#include "VekRegistrationRun.h"

#include <set>
#include <string>
#include <utility>

#include "VekAssert.h"

namespace {

// Every (class, interface) row entered by any run of the process, for the table's own duplicate check.
std::set<std::pair<const VekMetaClass*, const VekMetaClass*>>& EnteredRows() {
    static std::set<std::pair<const VekMetaClass*, const VekMetaClass*>> rows;
    return rows;
}

}  // namespace

VekRegistrationRun::VekRegistrationRun(std::initializer_list<VekRegistrationRow> rows,
                                       std::initializer_list<VekCreateByNameRow> byName) {
    entries_.reserve(rows.size());
    for (const VekRegistrationRow& row : rows) {
        const VekMetaClass* classMeta = row.classMeta ? row.classMeta() : nullptr;
        const VekMetaClass* interfaceMeta = row.interfaceMeta ? row.interfaceMeta() : nullptr;
        if (classMeta == nullptr || interfaceMeta == nullptr) {
            VEK_ASSERT_POINTER("registration row without meta-class");
            ++refused_;
            continue;
        }
        if (row.creator == nullptr) {
            VEK_ASSERT_POINTER("registration row without creator");
            ++refused_;
            continue;
        }
        if (!EnteredRows().emplace(classMeta, interfaceMeta).second) {
            VEK_ASSERT_MSG("duplicate registration row");
            ++refused_;
            continue;
        }
        // The dictionary logs its own refusals (two entries on one late type and interface).
        entries_.emplace_back(classMeta, interfaceMeta, row.creator, nullptr, 1, row.binding, row.precondition);
        if (SUCCEEDED(entries_.back().Result()))
            ++entered_;
        else
            ++refused_;
    }
    for (const VekCreateByNameRow& row : byName) {
        if (row.creator == nullptr || row.name == nullptr || *row.name == '\0') {
            VEK_ASSERT_POINTER("create-by-name row without creator");
            ++refused_;
            continue;
        }
        if (FAILED(VekDictionary::Instance().AddCreateByName(row.name, row.creator))) {
            VEK_ASSERT_MSG("duplicate create-by-name row");
            ++refused_;
            continue;
        }
        ++entered_;
    }
}

VekRegistrationRun::~VekRegistrationRun() {
    while (!entries_.empty()) entries_.pop_back();
}
