// A document of the session (part, product, clipboard, ...): kind, dirty flag, containers by name, named events.
//   VekDocument::Create(kind)           a new document ("Part" documents get their part container "VekPrtCont")
//   VekDocument::CreateClipboard()      a document whose containers are clipboard sources
//   GetKind(), IsClipboard(), SetDirty(flag), IsDirty()
//   CreateContainer(type, name, out)    a new top-level container (name defaults to the type); E_FAIL when taken
//   FindContainer(name)                 a top-level container by name, without a reference; null when absent
//   ListContainers()                    the top-level containers, in creation order
//   RemoveContainer(container)          detaches a top-level container (its members are removed first); the
//                                       model data hears of every container that leaves, to record it
//   WithdrawContainer / RestoreContainer   take a top-level container out of the document with its members
//                                       untouched (kept alive until the document closes) and put it back: what
//                                       the undo and redo of a container's creation need; E_INVALIDARG otherwise
//   VekIDocEvents: the end-of-undo/redo notification "VekEndUndoRedo" and callbacks by name
//   VekIEventPublisher: the same callbacks through VekAddCallback
//   SetModelData / GetModelData         the slot in which the feature modeler keeps its per-document state
// A document is the late type named after its kind (super type "VekDocument"), so extensions can be
// registered per kind. Destroying the last reference tears the model down first (cycles between features break).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VekBaseObject.h"
#include "VekCallbackManager.h"
#include "VekIDocEvents.h"
#include "VekIEventPublisher.h"
#include "VekVar.h"

class VekContainer;

class VekDocument : public VekImplements<VekBaseObject, VekIDocEvents, VekIEventPublisher> {
public:
    // State another area keeps per document; torn down before the containers go.
    class ModelData {
    public:
        virtual ~ModelData() = default;
        virtual void Teardown() = 0;
        // Which area keeps it, so that the area can recognise its own data without a cast by guess.
        virtual const char* GetAreaName() const = 0;
        // A container left the document (parent null) or its parent container, where it was listed at order:
        // the modeler records it so that undo brings it back. Not called for a withdrawn container.
        virtual void OnContainerRemoved(VekContainer* /*container*/, VekContainer* /*parent*/,
                                        std::uint64_t /*order*/) {}
    };

    static constexpr const char* EndUndoRedoEventName = "VekEndUndoRedo";
    static constexpr const char* PartContainerType = "VekPrtCont";

    // A new document with one reference for the caller.
    static VekVar<VekDocument> Create(const std::string& kind);
    static VekVar<VekDocument> CreateClipboard();

    static const VekMetaClass* MetaObject();
    const VekMetaClass* GetMetaObject() const override;
    const VekMetaClass* GetLookupType() const override { return lookupType_; }
    static const VekIID& ClassId();
    static const char* ClassName() { return "VekDocument"; }
    // The document behind any interface of it; null for other objects.
    static VekDocument* FromUnknown(VekBaseUnknown* object);

    const std::string& GetKind() const { return kind_; }
    bool IsClipboard() const { return clipboard_; }
    void SetDirty(int dirty) { dirty_ = dirty != 0; }
    bool IsDirty() const { return dirty_; }

    HRESULT CreateContainer(const std::string& type, const std::string& name, VekContainer** out);
    VekContainer* FindContainer(const std::string& name) const;
    std::vector<VekContainer*> ListContainers() const;
    HRESULT RemoveContainer(VekContainer* container);
    HRESULT WithdrawContainer(VekContainer* container);
    HRESULT RestoreContainer(VekContainer* container);

    // VekIDocEvents
    const std::string& GetEndUndoRedoEventName() override;
    VekCallbackHandle AddCallback(const std::string& eventName, VekCallbackFunction function,
                                  void* clientData) override;
    HRESULT RemoveCallback(VekCallbackHandle handle) override;
    // VekIEventPublisher
    VekCallbackManager* GetCallbackManager() override { return &callbacks_; }

    // A closed document takes no model data: it stays without a model for good.
    void SetModelData(std::unique_ptr<ModelData> data);
    ModelData* GetModelData() const { return modelData_.get(); }

    // Tears the document down now (model first, then containers); later calls do nothing.
    void Close();
    bool IsClosed() const { return closed_; }

protected:
    VekDocument(std::string kind, bool clipboard);
    ~VekDocument() override;
    void* CastToInterface(const VekIID& iid) override;

private:
    friend class VekContainer;
    // A removed container stays alive (detached) until the document closes: undone deletions may refer to it.
    void ForgetContainer(VekContainer* container);

    std::string kind_;
    bool clipboard_;
    bool dirty_ = false;
    bool closed_ = false;
    const VekMetaClass* lookupType_;
    std::string endUndoRedoName_ = EndUndoRedoEventName;
    VekCallbackManager callbacks_;
    std::vector<VekVar<VekContainer>> containers_;
    std::vector<VekVar<VekContainer>> removedContainers_;
    std::unique_ptr<ModelData> modelData_;
};
