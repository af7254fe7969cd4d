// Interface of objects that live in a document: which document and which container hold them.
//   GetDocument()  the document, without a reference; null for an object outside any document
//   GetContainer() the container, without a reference; null when none
//   GetIdentifier() an identifier unique within the document (0 when none)
#pragma once
#include <cstdint>

#include "VekBaseUnknown.h"
#include "VekVar.h"

class VekDocument;
class VekContainer;

inline constexpr VekIID IID_VekILinkableObject = VekIID::Parse("{5C1A0E21-7B3D-4A10-9E61-0B2F4C6D8A01}");

class VekILinkableObject : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekILinkableObject)
public:
    virtual VekDocument* GetDocument() = 0;
    virtual VekContainer* GetContainer() = 0;
    virtual std::uint64_t GetIdentifier() = 0;
};
VEK_DECLARE_HANDLE(VekILinkableObject);
