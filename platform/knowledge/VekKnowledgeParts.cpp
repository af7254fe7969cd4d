// Knowledge parameters, formulas and view-name parts: types, default implementations and creation.
#include "VekKnowledgeParts.h"

#include <cctype>

#include "VekAssert.h"
#include "VekDictionary.h"
#include "VekIJopActivable.h"
#include "VekITuvParm.h"
#include "VekITuvRelationExp.h"
#include "VekLifErrorManager.h"
#include "VekOsmSUHandler.h"
#include "VekRegistrationRow.h"
#include "VekSpecAttrByName.h"
#include "VekSpecCatalog.h"
#include "VekTuvParmExt.h"
#include "VekTuvRelationExpExt.h"
#include "VekViewNameExt.h"

// Keeps knowledge parameters, formulas and view-name parts as attributes of features: the
// extensions here hold no data and reach everything by attribute name through GetOwner(). The
// catalog and the dictionary rows are registered during static initialisation. GiveViewNameParts
// then creates three parameters and a formula that names them by position. VekViewNameExt::Build
// later evaluates that formula, which reads each input through VekITuvParm, and writes the joined
// text on the view name.
bool VekViewsRegistered();

VEK_DEFINE_CLASS(VekTuvParmExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "TuvParm",
                 "VekKnowledge")
VEK_DEFINE_CLASS(VekTuvRelationExpExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 "TuvRelationExp", "VekKnowledge")
VEK_DEFINE_CLASS(VekViewNameExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "DrwViewName",
                 "VekKnowledge")

namespace {

// The first four names repeat attributes declared in the catalog text below and must change
// together with it. TextAttr belongs to the view name, which that text does not declare.
constexpr const char* ValueAttr = "TuvValue";
constexpr const char* ExpressionAttr = "TuvExpression";
constexpr const char* InputsAttr = "TuvInputs";
constexpr const char* ActivityAttr = "TuvActivity";
constexpr const char* TextAttr = "ViewNameText";

const char* const KnowledgeCatalogText = R"(# Knowledge parameters and formulas of the host.
type TuvParm
  attr TuvValue string
type TuvRelationExp
  attr TuvExpression string
  attr TuvInputs list feature reference input
  attr TuvActivity integer = 1
startup TuvParm TuvParm
startup TuvRelationExp TuvRelationExp
)";

bool Register() {
    (void)VekViewsRegistered();
    (void)VekSpecCatalog::LoadText(VekKnowledgeParts::Catalog, KnowledgeCatalogText);
    // A formula feature answers two interfaces through the same extension, which lets Build go
    // from its activity to its expression without another object.
    VekDictionary::Instance().AddRows({
        VEK_ROW_DIRECT(VekTuvParmExt, VekITuvParm),
        VEK_ROW_DIRECT(VekTuvRelationExpExt, VekITuvRelationExp),
        VEK_ROW_DIRECT(VekTuvRelationExpExt, VekIJopActivable),
        VEK_ROW_DIRECT(VekViewNameExt, VekIViewName),
        VEK_ROW_DIRECT(VekViewNameExt, VekIBuild),
    });
    return true;
}

// Exists for the side effect of its initialiser, which runs Register once when the program or
// library is loaded.
const bool registered = Register();

}  // namespace

// Parameters.

HRESULT VekTuvParmExt::GetValue(VekUnicodeString& value) {
    const HRESULT rc = VekSpecAttrByName::GetString(GetOwner(), ValueAttr, value);
    // Folds every success code, S_FALSE included, into S_OK; a failure is passed on as it is.
    return FAILED(rc) ? rc : S_OK;
}

HRESULT VekTuvParmExt::SetValue(const VekUnicodeString& value) {
    return VekSpecAttrByName::SetString(GetOwner(), ValueAttr, value);
}

// Formulas.

std::vector<int> VekTuvRelationExpExt::Terms(const std::string& expression) {
    // Walks the text one term at a time. An empty result means "unreadable", which is unambiguous
    // because a readable expression has at least one term. "a1+a12" gives {1, 12}; "", "a1+" and
    // "a1 + a2" give {}, since a term must follow each plus and blanks are not skipped.
    std::vector<int> terms;
    std::size_t at = 0;
    while (true) {
        if (at >= expression.size() || expression[at] != 'a') return {};
        std::size_t end = at + 1;
        while (end < expression.size() && std::isdigit(static_cast<unsigned char>(expression[end]))) ++end;
        // Rejects an "a" without digits and more than five digits: "a99999" has length 6 and
        // passes, "a100000" has 7 and does not. The limit keeps std::stoi within int, so it cannot
        // throw.
        if (end == at + 1 || end - at > 6) return {};
        const int position = std::stoi(expression.substr(at + 1, end - at - 1));
        // Positions count from 1 like the input list, so "a0" names nothing.
        if (position < 1) return {};
        terms.push_back(position);
        if (end == expression.size()) return terms;
        if (expression[end] != '+') return {};
        at = end + 1;
    }
}

// Checks every input before the first write, so a list with a wrong input leaves the formula as it
// was. The publisher and the flag are not used.
HRESULT VekTuvRelationExpExt::Modify(const VekUnicodeString& expression, const VekListValVekBaseUnknown_var& inputs,
                                     VekBaseUnknown*, bool) {
    for (const VekBaseUnknown_var& input : inputs) VEK_ENSURE_HANDLE(VekITuvParm_var(input), E_INVALIDARG);
    HRESULT rc = VekSpecAttrByName::SetString(GetOwner(), ExpressionAttr, expression);
    if (SUCCEEDED(rc)) rc = VekSpecAttrByName::SetList(GetOwner(), InputsAttr, inputs);
    VEK_ENSURE_SUCCESS(rc, "The formula cannot be rewritten", rc);
    // Runs after both writes, so an unreadable expression is stored, reported and still answered
    // with S_OK; Evaluate is what fails on it. Only the syntax is looked at: "a4" over three
    // inputs raises no report here and gives E_FAIL in Evaluate.
    if (Terms(expression.str()).empty())
        VekLifErrorManager::Instance()->Report(
            {VekLifError::ClassName, 2, VekBaseUnknown_var(GetOwner()), "Syntax error in " + expression.str()});
    return S_OK;
}

VekUnicodeString VekTuvRelationExpExt::GetExpression() {
    VekUnicodeString expression;
    (void)VekSpecAttrByName::GetString(GetOwner(), ExpressionAttr, expression);
    return expression;
}

VekListValVekBaseUnknown_var VekTuvRelationExpExt::GetInputs() {
    return VekSpecAttrByName::GetList(GetOwner(), InputsAttr);
}

// Joins the inputs in the order of the terms, not of the list: with inputs "Sec", "A" and "-1",
// "a1+a2+a3" gives "SecA-1" and "a3+a1" gives "-1Sec". The result is assigned only at the end, so
// value is untouched on failure.
HRESULT VekTuvRelationExpExt::Evaluate(VekUnicodeString& value) {
    const std::vector<int> terms = Terms(GetExpression().str());
    if (terms.empty()) return E_FAIL;
    const VekListValVekBaseUnknown_var inputs = GetInputs();
    std::string text;
    for (const int position : terms) {
        // Must come before the indexing below; Terms guarantees the lower bound of 1 but knows
        // nothing of the list's size.
        if (position > inputs.Size()) return E_FAIL;
        VekITuvParm_var parameter(inputs[position]);
        VekUnicodeString part;
        if (!parameter || FAILED(parameter->GetValue(part))) return E_FAIL;
        text += part.str();
    }
    value = VekUnicodeString(text);
    return S_OK;
}

HRESULT VekTuvRelationExpExt::SetActivity(int activity) {
    VEK_ENSURE_INT(activity == 0 || activity == 1, activity, "Activity is 0 or 1", E_INVALIDARG);
    return VekSpecAttrByName::SetInt(GetOwner(), ActivityAttr, activity);
}

HRESULT VekTuvRelationExpExt::GetActivity(int& activity) {
    return VekSpecAttrByName::GetInt(GetOwner(), ActivityAttr, activity);
}

// View names.

const char* VekViewNameExt::AttributeOf(const char* role) {
    // Needed before the next line, as building a std::string from a null pointer is undefined.
    if (role == nullptr) return nullptr;
    const std::string r = role;
    if (r == "Prefix") return "ViewNamePrefix";
    if (r == "Ident") return "ViewNameIdent";
    if (r == "Suffix") return "ViewNameSuffix";
    if (r == "Formula") return "ViewNameFormula";
    return nullptr;
}

VekBaseUnknown_var VekViewNameExt::GetParameter(const char* role) {
    const char* attribute = AttributeOf(role);
    if (attribute == nullptr) return nullptr;
    return VekSpecAttrByName::GetFeature(GetOwner(), attribute);
}

// Refreshes the text from the formula. A view name without a formula, or with one that is not
// active, keeps its present text and the build succeeds.
HRESULT VekViewNameExt::Build() {
    VekBaseUnknown_var formula = GetParameter("Formula");
    if (!formula) return S_OK;
    VekIJopActivable_var activable(formula);
    int activity = 0;
    // A formula whose activity cannot be asked or read is treated like an inactive one.
    if (!activable || FAILED(activable->GetActivity(activity)) || activity != 1) return S_OK;
    VekITuvRelationExp_var relation(formula);
    VekUnicodeString text;
    // An active formula that cannot be evaluated fails the build before the text is written.
    VEK_ENSURE_TRUE(relation && SUCCEEDED(relation->Evaluate(text)), "", E_FAIL);
    return VekSpecAttrByName::SetString(GetOwner(), TextAttr, text);
}

// Creation.

HRESULT VekKnowledgeParts::CreateParameter(VekBaseUnknown* where, const VekUnicodeString& name,
                                           const VekUnicodeString& value, VekISpecObject_var& parameter) {
    parameter = nullptr;
    VekISpecObject_var made;
    HRESULT rc = VekOsmSUHandler("TuvParm", "", Catalog).Instanciate(made, where, name);
    if (FAILED(rc)) return rc;
    rc = VekSpecAttrByName::SetString(made.get(), ValueAttr, value);
    if (FAILED(rc)) return rc;
    // Handed out only once the value is written, so a caller sees null after any failure.
    parameter = made;
    return S_OK;
}

HRESULT VekKnowledgeParts::CreateFormula(VekBaseUnknown* where, const VekUnicodeString& name,
                                         VekISpecObject_var& formula) {
    formula = nullptr;
    return VekOsmSUHandler("TuvRelationExp", "", Catalog).Instanciate(formula, where, name);
}

HRESULT VekKnowledgeParts::GiveViewNameParts(VekBaseUnknown* viewName, const VekUnicodeString& prefix,
                                             const VekUnicodeString& ident, const VekUnicodeString& suffix) {
    VekISpecObject_var name(viewName);
    VEK_ENSURE_POINTER(name && name->IsAKindOfType("DrwViewName"), E_INVALIDARG);
    // The link to the formula is the mark that the parts exist. It is set after the three
    // parameters are linked.
    VEK_ENSURE(!VekSpecAttrByName::IsValuated(viewName, "ViewNameFormula"), "The view name has its parts", E_FAIL);
    // values and roles run in parallel: the same index gives a part's text and its role.
    const VekUnicodeString values[3] = {prefix, ident, suffix};
    const char* roles[3] = {"Prefix", "Ident", "Suffix"};
    VekListValVekBaseUnknown_var parts;
    for (int i = 0; i < 3; ++i) {
        VekISpecObject_var part;
        HRESULT rc = CreateParameter(viewName, roles[i], values[i], part);
        if (SUCCEEDED(rc))
            rc = VekSpecAttrByName::SetFeature(viewName, VekViewNameExt::AttributeOf(roles[i]), part.get());
        if (FAILED(rc)) return rc;
        // The order of appending fixes the positions the formula uses: prefix is a1, ident a2,
        // suffix a3.
        parts.Append(VekBaseUnknown_var(part.get()));
    }
    VekISpecObject_var formula;
    HRESULT rc = CreateFormula(viewName, "Formula", formula);
    if (SUCCEEDED(rc)) rc = VekSpecAttrByName::SetFeature(viewName, "ViewNameFormula", formula.get());
    // The inputs must exist by now, since Modify refuses any that does not answer VekITuvParm.
    if (SUCCEEDED(rc)) rc = VekITuvRelationExp_var(formula)->Modify("a1+a2+a3", parts, nullptr, false);
    return rc;
}
