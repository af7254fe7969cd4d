// The descendants of a sheet: its views ("ViewList"), then its make-ups ("MakeUpList"), then what each of them
// holds. The lists are the sheet adapter's: only the readers are offered here; the writers answer E_NOTIMPL and log.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDescendants.h"

class VekSheetDescendantsExt : public VekImplements<VekExtension, VekIDescendants> {
    VEK_DECLARE_CLASS(VekSheetDescendantsExt)
public:
    VekSheetDescendantsExt() = default;
    HRESULT Append(VekISpecObject* child) override;
    HRESULT Prepend(VekISpecObject* child) override;
    HRESULT AddChild(VekISpecObject* child, int pos) override;
    HRESULT RemoveChild(VekISpecObject* child) override;
    int GetPosition(VekISpecObject* child) override;
    HRESULT ChangePosition(VekISpecObject* child, int pos) override;
    HRESULT GetChildAtPosition(int pos, VekISpecObject** child) override;
    int GetNumberOfChildren() override;
    HRESULT GetDirectChildren(const char* interfaceName, VekListValVekISpecObject_var& out) override;
    HRESULT GetAllChildren(const char* interfaceName, VekListValVekISpecObject_var& out) override;

private:
    VekListValVekBaseUnknown_var Children();

protected:
    ~VekSheetDescendantsExt() override = default;
};
