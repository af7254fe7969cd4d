// The part every test starts from: a part document made as the host makes one (the part stand-in: its part
// feature, the three standard planes, the box body and the sketch), the transactions of its document, test
// catalogs and features, the failed-check log, feature names, and the host's redraw and drafting-event recorders.
// A new part starts with an empty log and empty recorders; its destructor closes the document and leaves the
// recorders empty. It stands on the platform alone, so platform tests use it too; VekTestLayout adds the layout.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "VekAssert.h"
#include "VekDocument.h"
#include "VekIContainer.h"
#include "VekIDocEvents.h"
#include "VekIParmPublisher.h"
#include "VekISpecObject.h"
#include "VekMathPlane.h"
#include "VekPartStandIn.h"
#include "VekSpecCatalog.h"
#include "VekString.h"
#include "VekVar.h"

class VekTestPart {
public:
    // A test fails when the part cannot be made.
    explicit VekTestPart(const VekUnicodeString& name = "Part1");
    virtual ~VekTestPart();
    VekTestPart(const VekTestPart&) = delete;
    VekTestPart& operator=(const VekTestPart&) = delete;

    VekDocument* Doc() const { return doc_.get(); }
    VekIDocEvents_var DocEvents() const { return static_cast<VekIDocEvents*>(doc_.get()); }
    VekISpecObject* PartFeature() const { return part_.get(); }
    // The part container "VekPrtCont".
    VekIContainer* PartContainer() const;
    // The publisher of the part's parameters (the part container's literals root).
    VekIParmPublisher* PartPublisher() const;

    // The part's features: a plane by name (the standard ones are VekPartStandIn::PlaneXYName, ...), the box body,
    // the sketch (null without the sketcher); null when absent. AddPlane lists a new plane in the part.
    VekISpecObject_var Plane(const VekUnicodeString& name = VekPartStandIn::PlaneXYName) const;
    VekISpecObject_var Body() const;
    VekISpecObject_var Sketch() const;
    VekISpecObject_var AddPlane(const VekUnicodeString& name, const VekMathPlane& plane = VekMathPlane());

    // The layout container of the document, null while it has none. MakeLayoutContainer makes it through the
    // host's layout data toolbox (null when it cannot: the document has one already).
    VekIContainer* LayoutContainer() const;
    VekIContainer_var MakeLayoutContainer();
    // Late types of the layout container's features, in order ("ViewMox", "SketchSupport", ...), and how many are
    // of one type; empty and 0 without a layout container.
    std::vector<std::string> MemberTypes() const;
    int CountOfType(const char* lateType) const;
    // How many features of the part container are of one type.
    int PartCountOfType(const char* lateType) const;

    // Transactions of the document.
    HRESULT Open(const std::string& name = "");
    HRESULT Commit();
    HRESULT Abort();
    HRESULT Undo();
    HRESULT Redo();
    int UndoCount() const;
    int RedoCount() const;

    // A catalog given as text, loaded once per process by name; a test fails when it does not parse.
    static const VekSpecCatalog* LoadCatalog(const std::string& name, const std::string& text);
    // A new feature of a start-up of a catalog in where (a container, or a feature of one); null on failure.
    static VekISpecObject_var Make(const char* startUp, const char* catalog, VekBaseUnknown* where,
                                   const VekUnicodeString& name = "");
    // An integer attribute of a feature by name; fallback when the feature has none or it is not valuated.
    static int IntAttr(VekBaseUnknown* feature, const char* name, int fallback = -1);

    // The failed-check log. Counts compare the check kind and the message as the log keeps them: the first 32 and
    // 40 characters, so a test may name the whole message.
    static int LogCount(const std::string& check, const std::string& message);
    // Records of the message, whatever their check kind.
    static int LogCountOfMessage(const std::string& message);
    static std::size_t LogSize();
    static void ClearLog();
    // A message as the log keeps it.
    static std::string Shown(const std::string& message);

    // The feature's name; whenNone for null and for what is no feature.
    static std::string Name(VekBaseUnknown* object, const char* whenNone = "");

    // The redraws the host was asked for since the last clear, in order: by feature name, and as implementation
    // objects (null for an object gone since).
    static std::vector<std::string> Redraws();
    static std::vector<VekBaseUnknown*> RedrawnObjects();
    // The drafting notifications of one source ("PageManager", "ModelEvents", "VisuEvents") since the last clear, as
    // "<event> <object name>", in order.
    static std::vector<std::string> Events(const std::string& source);
    static void ClearRecorders();
    // The log and both recorders.
    static void ClearRecords();

private:
    VekVar<VekDocument> doc_;
    VekISpecObject_var part_;
};
