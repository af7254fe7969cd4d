// The host's sketch feature behaviour (late type "Sketch" and its derived types): the feature (VekISpecObject,
// LifeCycleObject), the sketch (VekISketch) and its 2D element creation (VekI2DElementFactory). The axis is kept
// in "AbsoluteAxis" (origin, first direction, second direction), the planar support in "SketchPlanarSupport"
// (aggregating), the solve manager in "SketchSolveManager" (also a child, so that it goes with the sketch); the 2D
// elements are the sketch's children. The view adapter derives from it.
//   Build()             evaluates the sketch: every element's data must be finite, else E_FAIL
//   ManageErrors()      after a build: a successful build forgets an earlier update error of the sketch
//   SetAxisData         S_OK when the axis changed, S_FALSE when the values were already those
#pragma once
#include "LifeCycleObject.h"
#include "VekClass.h"
#include "VekI2DElementFactory.h"
#include "VekISketch.h"
#include "VekSpecObjectExt.h"

class VekSketchExtISpecObject
    : public VekImplements<VekSpecObjectExt, VekISketch, VekI2DElementFactory, LifeCycleObject> {
    VEK_DECLARE_CLASS(VekSketchExtISpecObject)
public:
    // Attribute names of the host's sketch type.
    static constexpr const char* AxisAttr = "AbsoluteAxis";
    static constexpr const char* PlanarSupportAttr = "SketchPlanarSupport";
    static constexpr const char* SolveManagerAttr = "SketchSolveManager";

    // VekISpecObject
    HRESULT Build() override;
    void Remove(int context = 0) override { remove(context); }

    // LifeCycleObject
    void remove(int context) override { VekSpecObjectExt::remove(context); }

    // VekISketch
    HRESULT OpenEdition() override;
    HRESULT SaveEdition() override;
    HRESULT CloseEdition() override;
    HRESULT GetEditionState(int& state) override;
    HRESULT ListGroups(VekListValVekBaseUnknown_var& groups) override;
    HRESULT Evaluate() override;
    HRESULT Transform(const double* coefficients) override;
    HRESULT IsEmpty(bool& empty) override;
    HRESULT GetAxisData(double* origin, double* firstDirection, double* secondDirection) override;
    HRESULT SetAxisData(const double* origin, const double* firstDirection, const double* secondDirection) override;
    HRESULT GetPlanarSupport(VekISpecObject_var& support) override;
    HRESULT AttachToPlane(VekBaseUnknown* plane) override;
    HRESULT GetCenterLine(VekBaseUnknown_var& line) override;
    HRESULT GetAbsolute2DAxis(VekBaseUnknown_var& axis) override;
    HRESULT GetCurrentAxis(VekBaseUnknown_var& axis) override;
    HRESULT Isolate(const VekListValVekBaseUnknown_var& elements) override;
    HRESULT GetSupport(VekBaseUnknown_var& support) override;
    HRESULT ListComponents(VekListValVekBaseUnknown_var& components) override;
    HRESULT GetProfile(VekBaseUnknown_var& profile) override;
    HRESULT ResetOrientation() override;
    HRESULT GetSolvingStatus(int& status) override;

    // VekI2DElementFactory
    HRESULT CreatePoint(double x, double y, VekISpecObject** out) override;
    HRESULT CreateLine(double x1, double y1, double x2, double y2, VekISpecObject** out) override;
    HRESULT CreateArc(double cx, double cy, double radius, double start, double end, VekISpecObject** out) override;
    HRESULT CreateImportSet(VekUseEdgeKind kind, VekBaseUnknown* element3D, VekISpecObject** out) override;
    HRESULT CreateImportedArc(VekISpecObject* set, VekBaseUnknown* element3D, double cx, double cy, double radius,
                              double start, double end, VekISpecObject** out) override;
    HRESULT CreateImportedLine(VekISpecObject* set, VekBaseUnknown* element3D, double x1, double y1, double x2,
                               double y2, VekISpecObject** out) override;

    // Hooks.
    virtual HRESULT ManageErrors();

protected:
    VekSketchExtISpecObject() = default;
    ~VekSketchExtISpecObject() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    // Makes an element of a sketcher start-up, fills its data, aggregates it under father (the sketch when null)
    // and tells the application plug.
    HRESULT CreateElement(const char* startUp, VekBaseUnknown* father, const char* dataAttr,
                          const VekListOfDouble& data, VekBaseUnknown* element3D, VekISpecObject** out);
    // The rest of a creation once the feature exists: data, link, father, plug; a failure deletes it again.
    HRESULT FinishElement(VekBaseUnknown_var element, VekBaseUnknown* father, const char* dataAttr,
                          const VekListOfDouble& data, VekBaseUnknown* element3D, VekISpecObject** out);
    HRESULT TellPlug(int point, const VekListValVekBaseUnknown_var& elements);
};
