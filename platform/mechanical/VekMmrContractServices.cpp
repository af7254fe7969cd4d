#include "VekMmrContractServices.h"

#include "VekBaseObject.h"

namespace {

// A contract keeps what it was told, so that the featurization can check it was fully set up and keep the values.
class VekDynamicContract : public VekImplements<VekBaseObject, VekIMmiContractDynamic> {
public:
    HRESULT SetSupportLevel(int level) override { return Level(level); }
    HRESULT SetContextLevel(int level) override { return Level(level); }
    HRESULT SetFollowContext(bool& follow) override { return Flag(follow); }
    HRESULT SetPersistency(int mode) override { return Mode(mode); }
    HRESULT SetSharing(int mode) override { return Mode(mode); }
    HRESULT SetUpdateMode(int mode) override { return Mode(mode); }
    HRESULT SetLinkMode(int mode) override { return Mode(mode); }
    HRESULT SetKeepOrientation(bool keep) override { return Flag(keep); }
    HRESULT SetSameDocumentOnly(bool same) override { return Flag(same); }
    HRESULT SetAllowRelimitation(bool allow) override { return Flag(allow); }
    HRESULT SetRequireTopology(bool require) override { return Flag(require); }
    HRESULT RecordedValues(VekListOfInt& values) override {
        for (int v : recorded_) values.Append(v);
        return S_OK;
    }

protected:
    ~VekDynamicContract() override = default;

private:
    HRESULT Level(int level) { return level < 0 ? E_INVALIDARG : Record(level); }
    HRESULT Mode(int mode) { return mode != 0 && mode != 1 ? E_INVALIDARG : Record(mode); }
    HRESULT Flag(bool flag) { return Record(flag ? 1 : 0); }
    HRESULT Record(int value) {
        recorded_.push_back(value);
        return S_OK;
    }
    std::vector<int> recorded_;
};

class VekBRepFtrContract : public VekImplements<VekBaseObject, VekIMmiBRepFtrContract> {
public:
    HRESULT SetMultiDomain(int mode) override { return Record(mode); }
    HRESULT SetPermanent(int mode) override { return Record(mode); }
    HRESULT RecordedValues(VekListOfInt& values) override {
        for (int v : recorded_) values.Append(v);
        return S_OK;
    }

protected:
    ~VekBRepFtrContract() override = default;

private:
    HRESULT Record(int mode) {
        if (mode != 0 && mode != 1) return E_INVALIDARG;
        recorded_.push_back(mode);
        return S_OK;
    }
    std::vector<int> recorded_;
};

}  // namespace

HRESULT VekMmrContractFactoryServices::CreateDynamicContract(int level, VekIMmiContractDynamic_var& contract) {
    contract = nullptr;
    if (level < 1) return E_INVALIDARG;
    contract = VekIMmiContractDynamic_var::Adopt(new VekDynamicContract());
    return S_OK;
}

HRESULT VekMmrBrepFtrContractFactoryServices::CreateBrepFtrContractClassic(VekIMmiBRepFtrContract_var& contract) {
    contract = VekIMmiBRepFtrContract_var::Adopt(new VekBRepFtrContract());
    return S_OK;
}
