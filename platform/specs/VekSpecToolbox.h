// Free functions of the feature modeler.
//   VekUpdateFindCycle(feature, cycle)   S_OK when the feature lies on a cycle of input links (cycle, if given,
//                                        receives it, starting with the feature), S_FALSE when not, E_INVALIDARG
//                                        for a non-feature
//   VekSpecIsClipSource(object)          true for a container (or an object in a container) of a clipboard document
//   VekGetApplicativeContainer(doc, type, iid, out)   the document's top-level container of that type
#pragma once
#include "VekISpecObject.h"

class VekDocument;

HRESULT VekUpdateFindCycle(VekBaseUnknown* feature, VekListValVekISpecObject_var* cycle = nullptr);
bool VekSpecIsClipSource(VekBaseUnknown* object);
HRESULT VekGetApplicativeContainer(VekDocument* document, const char* type, const VekIID& iid, void** out);
