// The layout a cut, copy or paste starts from: the test layout with a second sheet, and on the first sheet a view
// set A made by the sheet's manager with its primary view P and the related view R on top of it.
#pragma once
#include <string>
#include <vector>

#include "VekDocument.h"
#include "VekFormat.h"
#include "VekICutAndPastable.h"
#include "VekISheet.h"
#include "VekIView.h"
#include "VekTestLayout.h"

class VekLayoutCCPFixture : public VekTestLayout {
public:
    VekLayoutCCPFixture();
    ~VekLayoutCCPFixture() override;

    const VekISheet_var& SecondSheet() const { return secondSheet_; }
    const VekISpecObject_var& SetA() const { return setA_; }
    const VekIView_var& P() const { return p_; }
    const VekIView_var& R() const { return r_; }

    static const VekFormat* Mox() { return VekFormat::GetRegisteredFormat("VekMoxCont"); }
    // The layout container's clipboard protocol.
    VekICutAndPastable_var Container() const;
    static VekListValVekBaseUnknown_var List(std::initializer_list<VekBaseUnknown*> items);

    // The engine's commands, in a transaction of their own.
    HRESULT Copy(std::initializer_list<VekBaseUnknown*> objects);
    HRESULT Cut(std::initializer_list<VekBaseUnknown*> objects);
    HRESULT Delete(std::initializer_list<VekBaseUnknown*> objects);
    HRESULT PasteOn(std::initializer_list<VekBaseUnknown*> targets);
    const VekVar<VekDocument>& Clipboard() const { return clipboard_; }
    const VekListValVekBaseUnknown_var& Pasted() const { return pasted_; }
    // What the clipboard holds, as late types in order.
    std::vector<std::string> ClipboardTypes() const;
    VekListValVekBaseUnknown_var ClipboardContent() const;

    // A sheet's "ViewSetsList" and a set's "ViewsInSet".
    static VekListValVekBaseUnknown_var SetsOf(VekBaseUnknown* sheet);
    static VekListValVekBaseUnknown_var ViewsOf(VekBaseUnknown* set);
    // The pasted copies of a late type, in order.
    std::vector<VekBaseUnknown_var> PastedOfType(const char* lateType) const;

protected:
    VekISheet_var secondSheet_;
    VekISpecObject_var setA_;
    VekIView_var p_, r_;
    VekVar<VekDocument> clipboard_;
    VekListValVekBaseUnknown_var pasted_;
};
