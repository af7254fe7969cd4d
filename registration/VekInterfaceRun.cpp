#include "VekInterfaceRun.h"

#include "VekAssert.h"

VekInterfaceRun::VekInterfaceRun(std::initializer_list<VekMetaObjectFn> interfaces) {
    entries_.reserve(interfaces.size());
    for (VekMetaObjectFn metaObject : interfaces) {
        // Building the meta-class enters it under its identifier already; the entry below confirms it.
        const VekMetaClass* meta = metaObject ? metaObject() : nullptr;
        if (meta == nullptr) {
            VEK_ASSERT_POINTER("interface row without meta-class");
            continue;
        }
        entries_.emplace_back(meta->Iid(), IID_VekMetaClass, meta, nullptr);
        if (FAILED(entries_.back().Result())) {
            VEK_ASSERT_MSG("interface identifier already taken");
            continue;
        }
        ++entered_;
    }
}

VekInterfaceRun::~VekInterfaceRun() {
    while (!entries_.empty()) entries_.pop_back();
}
