// The part container "VekPrtCont": its part feature (VekIPrtContainer) and the root of the part's parameters
// (VekILiteralsRoot, whose publisher is this same extension, VekIParmPublisher). The published objects are kept by
// the extension for the container's life; publishing is not recorded in transactions.
#pragma once
#include <vector>

#include "VekClass.h"
#include "VekExtension.h"
#include "VekILiteralsRoot.h"
#include "VekIParmPublisher.h"
#include "VekIPrtContainer.h"

class VekPrtContainerExt : public VekImplements<VekExtension, VekIPrtContainer, VekILiteralsRoot, VekIParmPublisher> {
    VEK_DECLARE_CLASS(VekPrtContainerExt)
public:
    // VekIPrtContainer
    HRESULT GetPart(VekISpecObject_var& part) override;
    // VekILiteralsRoot
    VekIParmPublisher_var GetLiteralsPublisher() override;
    VekString GetRootIdentifier() override;
    // VekIParmPublisher
    HRESULT Append(VekBaseUnknown* child) override;
    HRESULT RemoveChild(VekBaseUnknown* child) override;
    HRESULT GetDirectChildren(const char* interfaceName, VekListValVekBaseUnknown_var& out) override;
    HRESULT GetAllChildren(const char* interfaceName, VekListValVekBaseUnknown_var& out) override;
    bool AllowUserAppend() override { return true; }
    VekBaseUnknown_var GetContainer() override;
    HRESULT VisitChildren(VekIParmVisitor* visitor, int recursive) override;

protected:
    VekPrtContainerExt() = default;
    ~VekPrtContainerExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    // The first feature of the container of the late type given, without father; null when none.
    VekISpecObject_var FindRoot(const char* lateType);
    // The live published objects, in order; with recursive, also those of published publishers, each once.
    void Collect(bool recursive, VekListValVekBaseUnknown_var& out);

    std::vector<VekBaseUnknown_var> children_;
};
