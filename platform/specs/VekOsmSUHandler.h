// Start-up handler: makes a new feature from a catalog start-up.
//   VekOsmSUHandler(startUpName, clientId, catalogName)   the catalog is loaded by name on first use
//   Instanciate(out, container, name)   a new feature of the start-up's type in the container (a VekContainer, or a
//                                       feature whose container is used), with the type's initial values; the
//                                       creation is recorded in the current transaction. Unknown catalog or
//                                       start-up, or no container: a failure code and a log line, out stays null.
#pragma once
#include <string>

#include "VekISpecObject.h"
#include "VekSharedNames.h"
#include "VekString.h"

class VekOsmSUHandler {
public:
    VekOsmSUHandler(const VekUnicodeString& startUpName, const char* clientId, const VekUnicodeString& catalogName);

    HRESULT Instanciate(VekISpecObject_var& out, VekBaseUnknown* container, const VekUnicodeString& name);

    const VekUnicodeString& GetStartUpName() const { return startUp_; }
    const VekUnicodeString& GetCatalogName() const { return catalog_; }

private:
    VekUnicodeString startUp_;
    std::string clientId_;
    VekUnicodeString catalog_;
};

// Start-up names the host defines as constants.
inline constexpr const char* DfViewSetMox = VekTypeName::ViewSetMox;
inline constexpr const char* DfSubsetMox = VekTypeName::SubsetMox;
inline constexpr const char* DfSubsetManagerMox = VekTypeName::SubsetManagerMox;
