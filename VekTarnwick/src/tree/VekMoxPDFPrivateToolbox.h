// Private toolbox of layout data exports and collaborative shares.
//   CollectIgnoredObjects(feature, list)   appends the objects the feature's attributes point to (single or listed
//                 features, B-rep links, external links into the same document) that lie outside the feature's
//                 logical location. E_UNEXPECTED for a null feature, one without attribute access or without any
//                 attribute, or a null key (the walk ends); E_FAIL when a visit failed (the walk goes on); S_OK
//   IsSameLogicalLocation(a, b)   S_OK when both lie in one logical location, non-zero otherwise: E_UNEXPECTED for
//                 a null argument; S_OK with "same object" logged for one object twice; E_INVALIDARG when a is no
//                 feature; S_FALSE when b is none; else the host's drawing logical location test
//   IsSameDocument(a, b)   S_OK same document, S_FALSE different documents; E_UNEXPECTED (logged) for a null
//                 argument, an object without linkable object or outside any document
#pragma once
#include "VekBaseUnknown.h"
#include "VekExport.h"
#include "VekList.h"
#include "VekStatus.h"

class VEK_TESTED_INTERNAL VekMoxPDFPrivateToolbox {
public:
    static HRESULT CollectIgnoredObjects(VekBaseUnknown* feature, VekListValVekBaseUnknown_var& list);
    static HRESULT IsSameLogicalLocation(VekBaseUnknown* a, VekBaseUnknown* b);
    static HRESULT IsSameDocument(VekBaseUnknown* a, VekBaseUnknown* b);
};
