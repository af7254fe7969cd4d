// A make-up's view link as the make-up hands it out with its positioning: a small object that reads the view the
// make-up is linked with when asked, so that it never outlives what it names.
#pragma once
#include "VekBaseObject.h"
#include "VekIDrwViewLink.h"

class VekDrwViewLinkObject : public VekImplements<VekBaseObject, VekIDrwViewLink> {
public:
    explicit VekDrwViewLinkObject(VekBaseUnknown* makeUp) : makeUp_(makeUp) {}

    HRESULT GetReference(VekBaseUnknown_var& view) override;

protected:
    ~VekDrwViewLinkObject() override = default;

private:
    VekBaseUnknown_var makeUp_;
};
