/*
 * Routes each reported error by the nesting depth: held while a collection is open, published
 * otherwise. One instance, created on first use, serves the whole process.
 */
#include "VekLifErrorManager.h"

#include <algorithm>

#include "VekAssert.h"

VekLifErrorManager* VekLifErrorManager::Instance() {
    static VekLifErrorManager manager;
    return &manager;
}

HRESULT VekLifErrorManager::DiscardErrors(const char* errorClass, int level, const VekBaseUnknown_var& object) {
    const std::string name = errorClass ? errorClass : "";
    journal_.push_back("DiscardErrors " + name + " " + std::to_string(level) + (object ? " object" : ""));
    const auto matches = [&](const VekLifError& error) {
        return error.errorClass == name && error.level == level &&
               (!object || (error.object && VekIsEqual(error.object.get(), object.get())));
    };
    const auto kept = std::remove_if(held_.begin(), held_.end(), matches);
    // Has to be taken before the erase, which invalidates kept.
    const bool any = kept != held_.end();
    held_.erase(kept, held_.end());
    return any ? S_OK : S_FALSE;
}

void VekLifErrorManager::BeginCollect() {
    journal_.push_back("BeginCollect");
    ++depth_;
}

HRESULT VekLifErrorManager::EndCollect(int level) {
    journal_.push_back("EndCollect " + std::to_string(level));
    VEK_ENSURE(depth_ > 0, "No knowledge error collection is open", E_FAIL);
    // An inner end only lowers the depth, and its level has no effect. With errors of levels 1, 2
    // and 3 held, an outermost EndCollect(2) publishes 2 and 3 and drops 1.
    if (--depth_ > 0) return S_OK;
    for (VekLifError& error : held_)
        if (error.level >= level) published_.push_back(std::move(error));
    held_.clear();
    return S_OK;
}

void VekLifErrorManager::Report(VekLifError error) {
    if (depth_ > 0)
        held_.push_back(std::move(error));
    else
        published_.push_back(std::move(error));
}

void VekLifErrorManager::Reset() {
    depth_ = 0;
    journal_.clear();
    held_.clear();
    published_.clear();
}
