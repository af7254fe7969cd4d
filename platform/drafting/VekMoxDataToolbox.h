// The host's layout data: the layout container of a part document, the layout's 3D reference and its proxy.
//   CreateContainer(part, out)        a new "VekMoxCont" container in the part's document, with its three
//                                     sub-containers and its default drafting standard; E_FAIL when the document
//                                     already has one, E_INVALIDARG (logged) for an object outside a part document
//   GetContainer(part, out, unused)   S_OK with the container, S_FALSE (1) when the document has none,
//                                     E_INVALIDARG (logged) for an object outside any document
//   Get3DReferenceFeature(layout, out, outType)   the part feature (type 0) or root product (type 1) of the
//                                     document of the layout (any object of it); E_FAIL when none
//   Get3DReferenceCont(container, iid, out)   the part container "VekPrtCont" of the same document, queried for iid
//   CreateLayoutProxy(layout, part)   the "LayoutProxy" feature of the part container (made once; S_FALSE when it
//                                     exists); GetLayoutProxy(object, out) finds it (S_FALSE and null
//                                     when the part has none; E_FAIL for an object outside any part document)
#pragma once
#include "VekBaseUnknown.h"
#include "VekIContainer.h"
#include "VekISpecObject.h"
#include "VekSharedNames.h"
#include "VekStatus.h"

class VekMoxDataToolbox {
public:
    static constexpr const char* ContainerType = VekTypeName::VekMoxCont;
    static constexpr const char* StandardName = "ISO";

    static HRESULT CreateContainer(VekBaseUnknown* part, VekIContainer** out);
    static HRESULT GetContainer(VekBaseUnknown* part, VekIContainer** out, void* unused = nullptr);
    static HRESULT Get3DReferenceFeature(VekBaseUnknown* layout, VekISpecObject** out, int* layoutType);
    static HRESULT Get3DReferenceCont(VekBaseUnknown* container, const VekIID& iid, void** out);
    static HRESULT CreateLayoutProxy(VekBaseUnknown* layout, VekBaseUnknown* part);
    static HRESULT GetLayoutProxy(VekBaseUnknown* object, VekISpecObject** out);
};
