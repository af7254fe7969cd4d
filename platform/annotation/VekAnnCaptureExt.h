// The 3D annotation capture of the stand-in: a feature "Ann3DCapture" of the part whose "HiddenObjects" (external
// links, recorded like every attribute, so undo restores them) are the objects it hides. It answers
// VekIBraskCapture, VekIMoxCaptureObservable and VekIMoxDeathObservable; its observers are held weakly, in the order
// they came, each once. The operations below change what it hides, or kill it, and tell its observers synchronously,
// inside the call, once the change is made (observers that are not of the observer interface are skipped).
//   Create(part, name)                 a capture in the part's container (where: any feature of the part, or the
//                                      container); null and a log line when it cannot be made
//   SetHiddenObjects(capture, list)    it hides exactly the list; OnHiddenObjectsChanged(capture, list)
//   HideObject(capture, object)        it hides one more object (S_FALSE, nothing told, when it hides it already);
//                                      OnObjectHidden(capture, object)
//   Kill(capture)                      OnDeath(capture), then the capture is deleted
// Deleting the feature by other means tells nobody: its observers learn of a death only through Kill.
#pragma once
#include "VekClass.h"
#include "VekDbiObservable.h"
#include "VekExtension.h"
#include "VekIBraskCapture.h"
#include "VekIMoxCaptureObservable.h"
#include "VekIMoxDeathObservable.h"
#include "VekISpecObject.h"

inline constexpr const char* VekAnnCaptureType = "Ann3DCapture";

class VekAnnCaptureExt
    : public VekImplements<VekExtension, VekIBraskCapture, VekIMoxCaptureObservable, VekIMoxDeathObservable> {
    VEK_DECLARE_CLASS(VekAnnCaptureExt)
public:
    static VekISpecObject_var Create(VekBaseUnknown* where, const char* name);
    static HRESULT SetHiddenObjects(VekBaseUnknown* capture, VekIUnknownList* hidden);
    static HRESULT HideObject(VekBaseUnknown* capture, VekBaseUnknown* object);
    static HRESULT Kill(VekBaseUnknown* capture);

    HRESULT GetHiddenObjects(VekIUnknownList** hidden) override;
    HRESULT AddCaptureObserver(VekBaseUnknown* observer) override { return captureObservers_.AddListener(observer); }
    HRESULT RemoveCaptureObserver(VekBaseUnknown* observer) override {
        return captureObservers_.RemoveListener(observer);
    }
    HRESULT AddDeathObserver(VekBaseUnknown* observer) override { return deathObservers_.AddListener(observer); }
    HRESULT RemoveDeathObserver(VekBaseUnknown* observer) override { return deathObservers_.RemoveListener(observer); }

    int CaptureObserverCount() const { return captureObservers_.GetListenersCount(); }
    int DeathObserverCount() const { return deathObservers_.GetListenersCount(); }
    // The capture extension of an object, null when it is no capture.
    static VekAnnCaptureExt* Of(VekBaseUnknown* capture);

protected:
    VekAnnCaptureExt() = default;
    ~VekAnnCaptureExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    VekDbiObservable captureObservers_{"CaptureObservers"};
    VekDbiObservable deathObservers_{"DeathObservers"};
};
