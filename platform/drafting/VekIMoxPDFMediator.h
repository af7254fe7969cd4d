// Host interface of the mediator of a layout data export (the "PDF" export context): the export add-in, which each
// copied object asks how it must be handled.
//   GetLinksStatus(object, status)    the object's status in the export's link table
//   GetExportStatus(object, status)   the object's status in the export's export-data table
// Both answer S_OK with the status set, or a failure with the status left as the caller preset it.
#pragma once
#include <cstdint>

#include "VekBaseUnknown.h"
#include "VekVar.h"

// The status of an object in an export, 32 bits, in and out: a caller's preset survives a failed query.
using VekMoxStatus = std::int32_t;
namespace VekMoxStatusValue {
inline constexpr VekMoxStatus Done = 0;     // exported (or its links solved)
inline constexpr VekMoxStatus GivenUp = 1;  // given up: gone, or its export failed
inline constexpr VekMoxStatus Pending = 2;  // not yet: the object exports itself
inline constexpr VekMoxStatus NotPart = 3;  // not part of the export
}  // namespace VekMoxStatusValue

inline constexpr VekIID IID_VekIMoxPDFMediator = VekIID::Parse("{DC84EF3D-C444-4843-ADC0-739C76E95A95}");

class VekIMoxPDFMediator : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxPDFMediator)
public:
    virtual HRESULT GetLinksStatus(VekBaseUnknown* object, VekMoxStatus& status) = 0;
    virtual HRESULT GetExportStatus(VekBaseUnknown* object, VekMoxStatus& status) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxPDFMediator);
