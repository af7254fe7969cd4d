/*
 * Keeps redraw requests as pairs of a weak link and a name in a bounded store shared by the whole
 * process. The name is copied at request time, so it outlives the object.
 */
#include "VekRedrawRecorder.h"

#include "VekAssert.h"
#include "VekISpecObject.h"

VekRedrawRecorder& VekRedrawRecorder::Instance() {
    static VekRedrawRecorder recorder;
    return recorder;
}

HRESULT VekRedrawRecorder::Record(VekBaseUnknown* object) {
    VEK_ENSURE_POINTER(object, E_INVALIDARG);
    VekBaseUnknown* impl = object->GetImpl();
    std::string name;
    // An object that is no feature is recorded all the same, with an empty name.
    VekISpecObject_var spec(impl);
    if (spec) name = spec->GetName().str();
    requests_.Add(Request{VekBaseUnknown_WR(impl), std::move(name)});
    return S_OK;
}

int VekRedrawRecorder::CountFor(VekBaseUnknown* object) const {
    if (object == nullptr) return 0;
    int count = 0;
    // Requests of objects that are gone are skipped here, though Names still lists them.
    for (const Request& r : Requests())
        if (r.object.IsAlive() && VekIsEqual(r.object.Peek(), object)) ++count;
    return count;
}

std::vector<std::string> VekRedrawRecorder::Names() const {
    std::vector<std::string> names;
    names.reserve(Requests().size());
    for (const Request& r : Requests()) names.push_back(r.name);
    return names;
}
