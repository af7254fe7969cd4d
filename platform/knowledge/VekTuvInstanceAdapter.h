// The host's knowledge adapter of an instance's listeners and advise calls: listeners (VekIInstanceListener) are held
// weakly, in the order added, each once; each advise call tells the live ones, in order, with the instance.
#pragma once
#include <vector>

#include "VekIInstanceListener.h"
#include "VekTuvBasicAdapter.h"
#include "VekWeakRef.h"

class VekTuvInstanceAdapter : public VekTuvBasicAdapter {
    VEK_DECLARE_CLASS(VekTuvInstanceAdapter)
public:
    // S_OK, S_FALSE when already listening; a null object or one without VekIInstanceListener: E_INVALIDARG.
    virtual HRESULT AddInstanceListener(VekBaseUnknown* listener);
    // S_OK, S_FALSE when not listening.
    virtual HRESULT RemoveInstanceListener(VekBaseUnknown* listener);
    virtual HRESULT AdviseAttributeChanged(const VekUnicodeString& name);
    virtual HRESULT AdviseDynamicAttributeAdded(const VekUnicodeString& name);
    virtual HRESULT AdviseDynamicAttributeRemoved(const VekUnicodeString& name);
    // The detail told is "old>new".
    virtual HRESULT AdviseDynamicAttributeRenamed(const VekUnicodeString& oldName, const VekUnicodeString& newName);
    virtual HRESULT AdviseRemoved();
    virtual HRESULT AdviseModification();
    virtual HRESULT AdviseTypeChanged();
    virtual HRESULT AdviseSpecificEvent(const VekUnicodeString& event);

protected:
    VekTuvInstanceAdapter() = default;
    ~VekTuvInstanceAdapter() override = default;

private:
    HRESULT Tell(VekInstanceEvent event, const VekUnicodeString& detail);
    std::vector<VekBaseUnknown_WR> listeners_;
};
